/*
 * Flies the saucer through a timed sequence and holds gameplay input while it does. LoadUfo checks
 * the conditions, ApplyUfo prepares the saucer and starts UfoRoutine, and that ends in UfoComplete
 * unless ClearUfoState cuts it short through EndFlight. Three flags stay apart: the saved one
 * limits the level to one UFO, _running marks a flight that can still be cut short, and
 * _holdsInput tells whether this class still owes the release of the input.
 */
#include "meta/streak/streak_ufo.h"

#include <algorithm>

#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"

namespace Pellun::Casual::Quorrel {

StreakUfo::StreakUfo(eng::Component& runner, StreakUfoRefs* refs, IStreakUfo* handler)
    : _runner(&runner), _streakUfoRefs(refs), _streakUfoHandler(handler) {
    if (refs && refs->Ufo) refs->Ufo->SetActive(false);
}

bool StreakUfo::LoadUfo(LevelType levelType) {
    if (levelType != LevelType::Normal || !EventManager::DoFireIsStreakActiveEvent() || _ufoLoadState.GetState(false))
        return false;
    if (!_runner || !_streakUfoRefs || !_streakUfoRefs->Ufo || !_streakUfoHandler) return false;
    ApplyUfo();
    return true;
}

// The saved flag is cleared even with no flight under way, as it may have been set before a
// relaunch.
void StreakUfo::ClearUfoState() {
    _ufoLoadState.SetState(false);
    EndFlight();
}

void StreakUfo::EndFlight() {
    // Once UfoComplete has run, the call ends here and leaves the departing saucer to its own
    // tween, which deactivates it.
    if (!_running) return;
    _running = false;
    if (_runner) _runner->StopRoutine(_ufoRoutine);
    if (StreakUfoRefs* refs = _streakUfoRefs.Get()) {
        if (refs->UfoBeam) refs->UfoBeam->Stop(eng::StopAction::ClearParticles);
        if (refs->Ufo) {
            eng::tween::Kill(refs->Ufo.Get());
            refs->Ufo->SetActive(false);
        }
    }
    ReleaseInput();
}

void StreakUfo::ReleaseInput() {
    if (!_holdsInput) return;
    _holdsInput = false;
    EventManager::DoFireSetGameplayInputBlockerEvent(false);
}

void StreakUfo::ApplyUfo() {
    _holdsInput = true;
    EventManager::DoFireSetGameplayInputBlockerEvent(true);
    // At least 1, because the table is read at streak - 1. With three entries, streak 5 reads
    // index 2; an empty table gives a flight with no groups and no boops.
    const int streak = std::max(1, EventManager::DoFireGetCurrentStreakCountEvent());
    const std::vector<int>& table = PellunKit::Configurations::Configs::GameConfigs->PropsToRemoveByUfo;
    // A table shorter than the streak cap gives the longest streak it lists rather than reading past its end.
    const int groups =
        table.empty() ? 0 : table[static_cast<size_t>(std::min<int>(streak, static_cast<int>(table.size())) - 1)];
    UpdateUfoBasedOnStreak(streak);
    StreakUfoRefs& refs = *_streakUfoRefs;
    refs.Ufo->SetActive(false);
    if (refs.InitialPosition) refs.Ufo->SetLocalPosition(refs.InitialPosition->LocalPosition());
    refs.Ufo->SetActive(true);
    // Through the sound player, so that the effects switch silences the hum as it does every other sound.
    if (SoundsController* sounds = SoundsController::Instance(); sounds && sounds->SoundEffects && refs.UfoSound)
        sounds->PlaySoundEffect(refs.UfoSound, kHumVolume, 1);
    _boops = 0;
    _running = true;
    _ufoRoutine = _runner->StartRoutine(UfoRoutine(std::max(0, groups)));
    // Saved at the start of the flight, so a relaunch halfway through does not bring a second UFO
    // to the same level.
    _ufoLoadState.SetState(true);
}

void StreakUfo::UpdateUfoBasedOnStreak(int streak) {
    StreakUfoRefs& refs = *_streakUfoRefs;
    if (refs.Gems) refs.Gems->SetActive(streak == 2 || streak == 3);
    if (refs.Glasses1) refs.Glasses1->SetActive(streak == 2);
    if (refs.Glasses2) refs.Glasses2->SetActive(streak == 3);
}

// Calls the handler about 1.4 seconds in (0.1 + 0.8 + 0.5) and then boops once per toy. The scene
// may go away during a wait, so the handle is tested again before the raw refs pointer is used.
eng::Routine StreakUfo::UfoRoutine(int groups) {
    EventManager::DoFireSetGameplayHeaderPositionEvent(false);
    co_await eng::Seconds(0.1f);
    if (!_streakUfoRefs) co_return;
    StreakUfoRefs* refs = _streakUfoRefs.Get();
    if (refs->GamePosition) {
        // The saucer glides in from its waiting place to its place over the ball.
        eng::Node* ufo = refs->Ufo.Get();
        eng::tween::Kill(ufo);
        eng::tween::LocalMove(ufo, refs->GamePosition->LocalPosition(), 0.6f).Ease(eng::Ease::OutBack).SetTarget(ufo);
    }
    SoundsController::PlaySound(SoundType::PowerUpStarSelected);
    co_await eng::Seconds(0.8f);
    if (!_streakUfoRefs) co_return;
    SoundsController::PlaySound(SoundType::OpenStreakBall);
    if (refs->UfoBeam) refs->UfoBeam->Play();
    co_await eng::Seconds(0.5f);
    if (!_streakUfoRefs) co_return;
    if (_streakUfoHandler) _streakUfoHandler->ApplyUfo(groups, refs->Ufo->Position());
    const auto& zandrill = *PellunKit::Configurations::Configs::ZandrillGameConfigs;
    for (int g = 0; g < groups; ++g) {
        co_await eng::Seconds(zandrill.PropUfoMoveTime);
        // Two groups with PropsToMatch at 3 give six boops, 0.1 seconds apart within a group.
        for (int i = 0; i < zandrill.PropsToMatch; ++i) {
            if (!_streakUfoRefs) co_return;
            BoopUfo();
            co_await eng::Seconds(0.1f);
        }
    }
    if (!_streakUfoRefs) co_return;
    if (refs->UfoBeam) refs->UfoBeam->Stop(eng::StopAction::ClearParticles);
    co_await eng::Seconds(zandrill.PropUfoMoveTime);
    if (!_streakUfoRefs) co_return;
    UfoComplete();
}

void StreakUfo::BoopUfo() {
    eng::Node* ufo = _streakUfoRefs->Ufo.Get();
    // Starting again from scale 1 keeps an interrupted boop from adding to the next; out and back
    // take 2 x 0.05 seconds, just the gap between two boops.
    eng::tween::Kill(ufo);
    ufo->SetLocalScale(eng::Vector3(1));
    eng::tween::Scale(ufo, 1.05f, 0.05f).Ease(eng::Ease::Linear).Loops(2, eng::LoopType::Yoyo).SetTarget(ufo);
    SoundsController::PlaySound(SoundType::Star);
    HapticImpact::SoftImpact();
    ++_boops;
}

// Input returns as the departure starts, not when it ends half a second later, and stays blocked
// if LevelWon took it over. Without a CompletePosition the saucer waits in place for that time and
// is then deactivated.
void StreakUfo::UfoComplete() {
    StreakUfoRefs* refs = _streakUfoRefs.Get();
    eng::Node* ufo = refs->Ufo.Get();
    eng::tween::Kill(ufo);
    ufo->SetLocalScale(eng::Vector3(1));
    const eng::Vector3 to = refs->CompletePosition ? refs->CompletePosition->LocalPosition() : ufo->LocalPosition();
    eng::tween::LocalMove(ufo, to, 0.5f)
        .Ease(eng::Ease::OutBack)
        .OnComplete([node = eng::Handle<eng::Node>(ufo)] {
            if (node) node->SetActive(false);
        })
        .SetTarget(ufo);
    _running = false;
    ReleaseInput();
}

}  // namespace Pellun::Casual::Quorrel
