/*
 * Turns the reports of an empty ball, a time-out and a full tray into one ending per level
 * generation, and plays the effects of a merge. A win runs as a chain of delayed steps: power-up
 * bursts, completion effect, clock and star animations, then the completion event and its rewards.
 * A loss raises _isLevelFailed, opens a revive screen with this object as its handler, and waits
 * for GiveExtraTime or ClearTray. Both answers either reopen the level through ReturnToPlay or
 * give it up through FailGame, and both do nothing unless a loss is pending.
 */
#include "app/zandrill/zandrill_flow_controller.h"

#include <algorithm>

#include "app/flow/failed_level.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/haptic_impact.h"
#include "kit/feedback/sounds_controller.h"
#include "level_features/analytics/level_analytics_controller.h"
#include "level_features/boosters/smart_boost_selection.h"
#include "level_features/skip/level_skip.h"
#include "level_features/stars_multiplier/owed_stars.h"
#include "level_features/tutorial/gameplay_tutorial.h"
#include "match/clock/clock_controller.h"
#include "match/difficulty/dynamic_difficulty.h"
#include "match/feedback/heart_beat_controller.h"
#include "match/orb/orb_controller.h"
#include "match/power_ups/power_ups_controller.h"
#include "match/props/props_controller.h"
#include "match/stars/stars_controller.h"
#include "match/tray/tray_controller.h"
#include "services/analytics/ga_manager.h"

namespace Pellun::Casual::Quorrel {

using Analytics::GAManager;
using Analytics::LevelAnalyticsController;
using PellunKit::UIView::Views;

ZandrillFlowController::ZandrillFlowController(IZandrillFlow* flowHandler) : _flowHandler(flowHandler) {}

// Remembers the generation that ended instead of a plain flag, so a newly loaded level can end
// without any reset here. With generation 7 in play the first call stores 7 and returns true; a
// second call finds 7 again and returns false, and the caller must then leave everything
// untouched.
bool ZandrillFlowController::BeginEnd() {
    const int generation = _flowHandler->LevelGeneration();
    if (_endedGeneration == generation) return false;
    _endedGeneration = generation;
    return true;
}

void ZandrillFlowController::AfterDelay(float seconds, std::function<void()> step) {
    // The match controller owns this flow: a step that its level still wants runs while both are alive.
    _flowHandler->AfterDelay(seconds, std::move(step));
}

int ZandrillFlowController::KindsLeft() {
    PropsController* props = _flowHandler->GetProps();
    return props ? props->RemainingProps() : 0;
}

// Without a props controller the share is taken as half, a middle value, rather than as an empty
// or a full ball.
float ZandrillFlowController::RemainingPropsPercentage() {
    PropsController* props = _flowHandler->GetProps();
    return props ? props->RemainingPropsPercentage() : 0.5f;
}

namespace {
bool IsTutorial(IZandrillFlow* flow) { return flow->GetTutorial() && flow->GetTutorial()->IsGameplayTutorialActive(); }
}  // namespace

// Only the stop of play happens at once; the rest is scheduled through AfterDelay. With three
// power-ups left the bursts come at 1.0, 1.2 and 1.4 seconds and the completion at 1.25 + 0.6 =
// 1.85, so it follows the last burst by 0.45 seconds whatever the count. With none left, or in a
// daily challenge, it comes after 0.5 seconds.
void ZandrillFlowController::AllPropsMatched() {
    if (!BeginEnd()) return;
    ++_wins;
    _flowHandler->LevelWon();
    EventManager::DoFireSetGameplayInputBlockerEvent(true);
    StopBoostTutorials();
    // The seconds are taken once and handed down the whole chain, so the time stars, the reports
    // and the difficulty work with the same number.
    const int remainingTime = _flowHandler->GetClock()->GameComplete();
    _secondsLeftAtLastWin = remainingTime;
    _isLevelFailed = false;
    _slotsFull = false;
    float completionDelay = 0.5f;
    PowerUpsController* powerUps = _flowHandler->GetPowerUps();
    const int count = powerUps ? powerUps->RemainingPowerUpsCount() : 0;
    if (count > 0 && !_flowHandler->IsChallengeLevel()) {
        // The power-ups left in the ball burst for stars, one after another.
        const auto* game = PellunKit::Configurations::Configs::GameConfigs.get();
        // Without a game config the bursts still play but bring 0 stars.
        const int stars = game ? game->StarsToGiveOnCompletion : 0;
        for (int k = 0; k < count; ++k) {
            AfterDelay(1.0f + 0.2f * k, [this, k, stars] {
                // Fetched again and counted again when the step runs, because the power-ups may
                // have changed since it was scheduled; a burst with nothing left is skipped.
                PowerUpsController* p = _flowHandler->GetPowerUps();
                if (!p || p->RemainingPowerUpsCount() == 0) return;
                const eng::Vector3 point = p->BurstPowerUp();
                _flowHandler->GetStars()->GiveStarsOnPowerUpsBurst(point, stars);
                HapticImpact::SoftImpact();
                SoundsController::PlayMultiSound(SoundType::Explosion, k, true);
            });
        }
        completionDelay = 1.25f + 0.2f * count;
    }
    AfterDelay(completionDelay, [this, remainingTime] {
        _flowHandler->GetOrb()->ShowCompletionEffect();
        // The tutorial skips the clock animation and the stars for remaining time, and just waits
        // one second.
        if (IsTutorial(_flowHandler))
            CompleteGame(remainingTime, 1.0f);
        else
            CompleteGameWithStars(remainingTime);
    });
    _flowHandler->GetHeartBeat()->ForceStopHeartBeat();
    GAManager::LogLevelCompleteEvent(static_cast<float>(_flowHandler->GetClock()->TotalTimeForLevel()),
                                     static_cast<float>(remainingTime));
}

// Each animation returns its own length, which becomes the wait before the next step: first the
// clock's, then that of the stars given for the remaining seconds.
void ZandrillFlowController::CompleteGameWithStars(int remainingTime) {
    const float d = _flowHandler->GetClock()->AnimteClockOnCompletion();
    AfterDelay(d, [this, remainingTime] {
        _flowHandler->GetClock()->AnimateRemainingTime();
        const float d2 = _flowHandler->GetStars()->GiveStarsOnRemainingTime(static_cast<float>(remainingTime));
        CompleteGame(remainingTime, d2);
    });
}

void ZandrillFlowController::CompleteGame(int remainingTime, float delay) {
    AfterDelay(delay, [this, remainingTime] {
        // What the later lines need from this level is read before the events below, since the
        // completion event moves the player on and the flow may then answer for another level.
        const bool tutorial = IsTutorial(_flowHandler);
        const bool challenge = _flowHandler->IsChallengeLevel();
        StarsController* stars = _flowHandler->GetStars();
        DynamicDifficulty* difficulty = _flowHandler->GetDynamicDifficulty();
        LevelAnalyticsController* analytics = _flowHandler->GetLevelAnalytics();
        // Read before the completion's report resets them.
        const int hints = analytics ? analytics->GetHintsUsedInLevel() : 0;
        const int freezes = analytics ? analytics->GetFreezeUsedInLevel() : 0;
        EventManager::DoFireHideViewEvent();
        // The game flow completes the level here, which ends this level's generation and moves the player on.
        EventManager::DoFireGameCompleteEvent();
        if (analytics) analytics->LevelComplete(stars->GetCurrentLevelStars(), remainingTime);
        // After the report, which counts this win's attempts.
        if (LevelSkip* skip = _flowHandler->GetLevelSkip()) skip->OnClearLevelAttempts();
        stars->GiveStars(challenge);
        // The level-complete screen banks these stars a moment from now; owed from the win on, they survive a
        // game closed before it opens.
        const auto* game = PellunKit::Configurations::Configs::GameConfigs.get();
        // A daily challenge, a missing config or a level below the unlock level owes nothing.
        if (!challenge && game && EventManager::DoFireGetCurrentLevelEvent() >= game->StarsMultiplierUnlockLevel)
            OwedStars::OweWin(stars->CurrentLevelStars());
        if (!tutorial) difficulty->LevelWon(remainingTime, freezes, hints);
        // Hands back the input that AllPropsMatched blocked; it stays blocked through all the
        // delayed steps until here.
        EventManager::DoFireSetGameplayInputBlockerEvent(false);
    });
}

void ZandrillFlowController::ClockTimeOut() {
    if (!BeginEnd()) return;
    ++_timeOuts;
    // Must be set before the revive screen can answer, because GiveExtraTime returns at once while
    // it is false.
    _isLevelFailed = true;
    StopBoostTutorials();
    if (LevelAnalyticsController* analytics = _flowHandler->GetLevelAnalytics())
        analytics->OutOfTime(_flowHandler->GetStars()->GetCurrentLevelStars(),
                             std::max(0, _flowHandler->GetClock()->RemainingTime()), KindsLeft());
    if (LevelSkip* skip = _flowHandler->GetLevelSkip()) skip->OnLevelAttempt(LevelFailState::OutOfTime);
    EventManager::DoFireMoveGameplayBoostsEvent(false);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::OutOfTime, static_cast<IClockExtraTimeHandler*>(this)));
    _flowHandler->GetStars()->PauseStars();
    _flowHandler->GetHeartBeat()->ForceStopHeartBeat();
    // The difficulty learns of the loss here, before the player has chosen whether to buy time.
    _flowHandler->GetDynamicDifficulty()->LevelLost(RemainingPropsPercentage());
    SoundsController::PlaySound(SoundType::LevelFail);
    _flowHandler->HideBanner();
}

void ZandrillFlowController::TrayOutOfSlots() {
    if (!BeginEnd()) return;
    ++_fullTrays;
    _isLevelFailed = true;
    StopBoostTutorials();
    if (LevelAnalyticsController* analytics = _flowHandler->GetLevelAnalytics())
        analytics->OutOfSlots(_flowHandler->GetStars()->GetCurrentLevelStars(),
                              std::max(0, _flowHandler->GetClock()->RemainingTime()), KindsLeft());
    if (LevelSkip* skip = _flowHandler->GetLevelSkip()) skip->OnLevelAttempt(LevelFailState::OutOfSlots);
    _slotsFull = true;
    EventManager::DoFireMoveGameplayBoostsEvent(false);
    // The clock is still running when the tray fills, so it is stopped for the revive screen;
    // ClearTray resumes it when the player goes on.
    _flowHandler->GetClock()->PauseClock();
    _flowHandler->GetStars()->PauseStars();
    _flowHandler->GetHeartBeat()->ForceStopHeartBeat();
    SoundsController::PlaySound(SoundType::LevelFail);
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::SpaceFull, static_cast<ITrayClearHandler*>(this)));
    _flowHandler->HideBanner();
}

void ZandrillFlowController::TrayCloseToFull() { _flowHandler->GetOrb()->CloseToFailEffect(); }

// The answer of the time-out screen. A second answer finds _isLevelFailed already false and is
// ignored.
void ZandrillFlowController::GiveExtraTime(bool isTimeBought, bool forceLoadHomeView) {
    if (!_isLevelFailed) return;
    if (isTimeBought) {
        _isLevelFailed = false;
        // Relies on LevelGeneration never returning -1; otherwise BeginEnd would refuse the next
        // end.
        _endedGeneration = -1;  // the level goes on and can end again
        _flowHandler->GetClock()->GiveExtraTime();
        ReturnToPlay();
        return;
    }
    // Logged before FailGame, which resets the props and would change the number of kinds left.
    GAManager::LogLevelFailEvent("OutOfTime", static_cast<float>(KindsLeft()),
                                 static_cast<float>(std::max(0, _flowHandler->GetClock()->RemainingTime())));
    // Has to run while _isLevelFailed is still true, since ClearLevelState inside it does its work
    // only then.
    FailGame(forceLoadHomeView);
    _isLevelFailed = false;
}

// The answer of the full-tray screen, built like GiveExtraTime: clearTray true means the player
// goes on, false gives the level up.
void ZandrillFlowController::ClearTray(bool clearTray, bool forceLoadHomeView) {
    if (!_isLevelFailed) return;
    if (clearTray) {
        _isLevelFailed = false;
        _slotsFull = false;
        _endedGeneration = -1;
        _flowHandler->GetTray()->ClearTray();
        _flowHandler->GetClock()->ResumeClock();
        _flowHandler->GetOrb()->ResetEffects();
        ReturnToPlay();
        return;
    }
    GAManager::LogLevelFailEvent("SpaceFull", static_cast<float>(KindsLeft()),
                                 static_cast<float>(std::max(0, _flowHandler->GetClock()->RemainingTime())));
    FailGame(forceLoadHomeView);
    _isLevelFailed = false;
    _slotsFull = false;
}

void ZandrillFlowController::StopBoostTutorials() {
    if (SmartBoostSelection* suggestions = _flowHandler->GetSmartBoostSelection()) suggestions->StopBoostHelper();
    if (TutorialController* tutorial = _flowHandler->GetTutorial()) tutorial->HideAllBoostTutorials();
}

// Shared by both revives. The callers first clear the failure flag, reopen the generation and set
// the clock going, as those steps differ for each kind of loss.
void ZandrillFlowController::ReturnToPlay() {
    if (LevelAnalyticsController* analytics = _flowHandler->GetLevelAnalytics()) analytics->PlayerRevived();
    _flowHandler->GetStars()->ResumeStars();
    if (SmartBoostSelection* suggestions = _flowHandler->GetSmartBoostSelection()) suggestions->StartBoostHelper();
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireMoveGameplayBoostsEvent(true);
    _flowHandler->ShowBanner();
}

void ZandrillFlowController::FailGame(bool forceLoadHomeView) {
    // The player turned the revive down: the level is given up, whether it is retried or left.
    GAManager::LogGiveUpEvent();
    ClearLevelState();
    EventManager::DoFireHideViewEvent();
    // A daily challenge is never retried at once.
    RetryOrGoHome(_flowHandler->IsChallengeLevel() || forceLoadHomeView);
}

// The flag is dropped before the fail event goes out, so a further call, even from a listener of
// that event, does nothing and the level is failed once.
void ZandrillFlowController::ClearLevelState() {
    if (!_isLevelFailed) return;
    _isLevelFailed = false;
    EventManager::DoFireFailGameEvent();
    _flowHandler->GetStars()->ResetStars();
    _flowHandler->GetProps()->ResetAllProps();
    _flowHandler->GetOrb()->HideOrb();
    if (LevelAnalyticsController* analytics = _flowHandler->GetLevelAnalytics()) analytics->LevelLost();
}

// Stars, sound and orb effect come with each merge; the tutorial stops there, without live-ops
// props, power-ups or ads. The star multiplier also picks the sound, counted from zero: multiplier
// 1 plays index 0, multiplier 3 index 2.
void ZandrillFlowController::TrayPropsMergeComplete(eng::Vector3 mergePosition, eng::Vector3 mergePositionScreenPoint,
                                                    bool isPremiumMerge, bool isBoostedMerge) {
    PropsController* props = _flowHandler->GetProps();
    const int multiplier =
        _flowHandler->GetStars()->GiveStarsOnMerge(mergePositionScreenPoint, !props->IsMagnetActive(), false);
    SoundsController::PlayMultiSound(SoundType::PropsMerge, multiplier - 1, false);
    if (SmartBoostSelection* suggestions = _flowHandler->GetSmartBoostSelection()) suggestions->PropsMerged();
    _flowHandler->GetOrb()->ShowMergeEffect(multiplier);
    if (IsTutorial(_flowHandler)) return;
    _flowHandler->CheckForMiniLiveOpsPropSpawn();
    if (isPremiumMerge)
        if (PowerUpsController* powerUps = _flowHandler->GetPowerUps()) powerUps->PremiumPropMerged(mergePosition);
    // A boosted merge never brings up an ad.
    if (!isBoostedMerge) ShowInGameInterstitial();
}

void ZandrillFlowController::ShowInGameInterstitial() {
    // Needs at least 6 kinds and more than 20 seconds left: 6 kinds with 21 seconds may show an
    // ad, 5 kinds or 20 seconds may not.
    if (_flowHandler->GetProps()->RemainingProps() < 6 || _flowHandler->GetClock()->RemainingTime() <= 20) return;
    PellunKit::Events::AdEventData ad(Pellun::Casual::Ads::AdType::Interstitial, "inter_in_level", nullptr,
                                      Pellun::Casual::Ads::InterstitialType::Gameplay, false, true, true);
    // The game pauses only when the event reports that an ad was shown, so play is not left paused
    // without one.
    if (EventManager::DoFireShowAdEvent(ad)) EventManager::DoFirePauseGameplayEvent();
}

void ZandrillFlowController::TrayPropsMerged() {
    if (IsTutorial(_flowHandler)) return;
    // The flag is true when this merge left no props in the ball.
    _appreciation.AppreciateMove(_flowHandler->GetProps()->RemainingProps() == 0);
}

}  // namespace Pellun::Casual::Quorrel
