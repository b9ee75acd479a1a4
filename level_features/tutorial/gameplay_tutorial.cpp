/*
 * Runs the gesture tutorial from the match's events. The selection handler supplies the position
 * for the hand, while a step counter chooses the instruction and bubble width. The counter goes
 * from -1 to 0 when the props have spawned, to 1 on a merge, to 2 after a long enough turn of the
 * ball, and on again two seconds later. While step 1 waits for the turn, the hand is not placed on
 * a prop. CheckForTutorial has to run before the spawning event, which is ignored while the
 * tutorial is inactive.
 */
#include "level_features/tutorial/gameplay_tutorial.h"

#include "engine/scene/node.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;

namespace {
// Where the hand waits while the ball turns.
const eng::Vector3 kOutOfSight{1000, 1000, 1000};
}  // namespace

using PellunKit::Events::Bind;

// The bubble starts with zero width so that the first step widens it from nothing. _alive holds a
// pointer to this object; its destruction expires the weak copies held by delayed calls.
GameplayTutorial::GameplayTutorial(GameplayTutorialRefs* refs, ITutorialPropSelectionHandler* selection)
    : _tutorialRefs(refs), _tutorialPropSelectionHandler(selection), _alive(std::make_shared<GameplayTutorial*>(this)) {
    if (_tutorialRefs && _tutorialRefs->TutorialBG) _tutorialRefs->TutorialBG->size = {0, 1};
    SetText(" ");
    if (_tutorialRefs) SetActive(_tutorialRefs->TutorialRotationObj, false);
    EventManager::OnIsTutorialActive += Bind(this, &GameplayTutorial::IsTutorialActive);
}

GameplayTutorial::~GameplayTutorial() {
    EventManager::OnIsTutorialActive -= Bind(this, &GameplayTutorial::IsTutorialActive);
    for (eng::Tween* t : {&_scaleTween, &_tutorialStartTween, &_textBGTween, &_textTween, &_stepTween}) t->Kill();
}

void GameplayTutorial::SetActive(const eng::Handle<eng::Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void GameplayTutorial::SetText(const std::string& text) {
    if (_tutorialRefs && _tutorialRefs->TutorialText) _tutorialRefs->TutorialText->text = text;
}

void GameplayTutorial::CheckForTutorial(int levelId) {
    // The limit is inclusive: with TutorialLevel at 2, levels 1 and 2 run the tutorial and level 3
    // does not.
    _isTutorialActive = Configs::Zandrill().TutorialLevel >= levelId;
    if (_tutorialRefs) SetActive(_tutorialRefs->TutorialOrb, _isTutorialActive);
}

std::vector<PropTemplate> GameplayTutorial::GetTutorialProps() { return Configs::Zandrill().TutorialProps; }

void GameplayTutorial::UpdateTutorialStep() {
    const auto& c = Configs::Zandrill();
    // The counter rises before the check, so a call past the last step still counts but leaves the
    // bubble and its text as they are.
    if (++_currentTutorialStep >= c.TutorialSteps) return;
    const int step = _currentTutorialStep;
    _rotationTutorialActive = step == 1;
    if (_rotationTutorialActive && _tutorialRefs) SetActive(_tutorialRefs->TutorialRotationObj, true);
    if (_tutorialRefs && _tutorialRefs->TutorialBG && step < static_cast<int>(c.TutorialTextsWidth.size())) {
        // A step arriving within 0.3 seconds of the previous one would otherwise have two tweens
        // driving the same width.
        _textBGTween.Kill();
        eng::Handle<eng::SpriteRenderer> bg = _tutorialRefs->TutorialBG;
        _textBGTween = eng::tween::To([bg] { return bg ? bg->size.x : 0.0f; },
                                      [bg](float w) {
                                          if (bg) bg->size = {w, 1};
                                      },
                                      c.TutorialTextsWidth[step], 0.3f);
    }
    SetText(" ");
    std::weak_ptr<GameplayTutorial*> alive = _alive;
    _textTween.Kill();
    // The bubble is blank for 0.2 seconds while it resizes. The text is looked up when the call
    // fires, from the step current at that moment, and a step without a text leaves the blank.
    _textTween = eng::tween::DelayedCall(
        0.2f,
        [alive] {
            auto self = alive.lock();
            if (!self) return;
            GameplayTutorial& t = **self;
            const auto& texts = Configs::Zandrill().TutorialTexts;
            if (t._currentTutorialStep >= 0 && t._currentTutorialStep < static_cast<int>(texts.size()))
                t.SetText(texts[t._currentTutorialStep]);
        },
        true);
    // Step 2 has no gesture that ends it, so it moves on by itself after two seconds.
    if (step == 2) {
        _stepTween = eng::tween::DelayedCall(
            2,
            [alive] {
                if (auto self = alive.lock()) (*self)->UpdateTutorialStep();
            },
            true);
    }
}

void GameplayTutorial::UpdateTutorial() {
    _tutorialStartTween.Kill();
    if (!_tutorialPropSelectionHandler) return;
    eng::Vector3 position = _tutorialPropSelectionHandler->SetTutorialProp();
    // The zero vector is the handler's sign that there is no prop to point at, so a prop exactly
    // at the origin would count as none.
    if (position == eng::Vector3(0, 0, 0)) {
        HideTutorial();
        return;
    }
    // A hand already within 0.05 of the prop stays put; otherwise each selection would replay its
    // shrink and growth on the spot.
    if (_tutorialRefs && _tutorialRefs->TutorialHand &&
        eng::Magnitude(position - _tutorialRefs->TutorialHand->Position()) < 0.05f)
        return;
    UpdateHand(position);
}

void GameplayTutorial::UpdateHand(eng::Vector3 position) {
    if (_rotationTutorialActive || !_tutorialRefs || !_tutorialRefs->TutorialHand) return;
    SetActive(_tutorialRefs->TutorialContainer, true);
    SetActive(_tutorialRefs->TutorialOrb, true);
    eng::Node* hand = _tutorialRefs->TutorialHand.Get();
    // Earlier tweens on the hand go first, or an old growth would fight the new shrink over the
    // same scale.
    eng::tween::Kill(hand);
    _scaleTween.Kill();
    // The hand shrinks for 0.2 seconds, jumps while invisible, waits 0.5 and grows back over 0.5,
    // so it does not slide across the ball.
    eng::tween::Scale(hand, 0.0f, 0.2f)
        .Ease(eng::Ease::Linear)
        .OnComplete(
            [this, alive = std::weak_ptr<GameplayTutorial*>(_alive), h = eng::Handle<eng::Node>(hand), position] {
                // The shrink tween is not kept in a member for the destructor to kill, so the
                // token must be checked before `this` is touched.
                if (!alive.lock() || !h) return;
                h->SetPosition(position);
                _scaleTween = eng::tween::Scale(h.Get(), 1.0f, 0.5f).Ease(eng::Ease::OutBack).Delay(0.5f);
            });
}

// Hides the hand, bubble and orb but keeps the step and the active flag; a later UpdateHand can
// switch them on again.
void GameplayTutorial::HideTutorial() {
    if (!_isTutorialActive || !_tutorialRefs) return;
    if (_tutorialRefs->TutorialHand) eng::tween::Kill(_tutorialRefs->TutorialHand.Get());
    _scaleTween.Kill();
    SetActive(_tutorialRefs->TutorialContainer, false);
    SetActive(_tutorialRefs->TutorialOrb, false);
}

void GameplayTutorial::ScheduleUpdateTutorial(float delay) {
    _tutorialStartTween.Kill();
    std::weak_ptr<GameplayTutorial*> alive = _alive;
    _tutorialStartTween = eng::tween::DelayedCall(
        delay,
        [alive] {
            if (auto self = alive.lock()) (*self)->UpdateTutorial();
        },
        true);
}

void GameplayTutorial::PropsSpawningComplete() {
    if (!_isTutorialActive) return;
    UpdateTutorial();
    UpdateTutorialStep();
}

void GameplayTutorial::PropSelected() {
    if (!_isTutorialActive || _rotationTutorialActive) return;
    UpdateTutorial();
}

void GameplayTutorial::PropsMerged() {
    // Later merges find a step above 0 and change nothing. Before the tutorial starts the step is
    // -1, so merges are ignored then too.
    if (_currentTutorialStep == 0) UpdateTutorialStep();
}

void GameplayTutorial::OrbRotationStarted() {
    if (!_isTutorialActive) return;
    _tutorialStartTween.Kill();
    if (_tutorialRefs && _tutorialRefs->TutorialHand) {
        eng::tween::Kill(_tutorialRefs->TutorialHand.Get());
        // Moving the hand far away also defeats the distance check in UpdateTutorial, so it is
        // placed afresh even if the prop has not changed.
        _tutorialRefs->TutorialHand->SetPosition(kOutOfSight);
    }
}

void GameplayTutorial::OrbRotationEnded(float drag) {
    if (!_isTutorialActive) return;
    _tutorialStartTween.Kill();
    // A drag of exactly 15 is not enough; the turning step then goes on waiting.
    if (drag > 15 && _rotationTutorialActive) {
        // Cleared here because UpdateTutorialStep returns before touching the flag once the steps
        // run out, and a flag left set would keep the hand away.
        _rotationTutorialActive = false;
        UpdateTutorialStep();
        if (_tutorialRefs) SetActive(_tutorialRefs->TutorialRotationObj, false);
    }
    // A drag that goes on keeps postponing the hand's return.
    if (!_rotationTutorialActive) ScheduleUpdateTutorial(0.2f);
}

// Null refs are passed on as null; GameplayTutorial checks them before each use.
TutorialController::TutorialController(TutorialRefs* refs, ITutorialPropSelectionHandler* selection)
    : _gameplayTutorial(refs ? refs->GameplayTutorialRefs.Get() : nullptr, selection) {}

}  // namespace Pellun::Casual::Quorrel
