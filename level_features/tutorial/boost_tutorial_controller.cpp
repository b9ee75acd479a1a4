/*
 * Passes each tutorial call to the tutorial of its booster type, and turns the pause and resume
 * notices that come back into clock and orb events. It hands itself out as the trigger through an
 * event, subscribed for exactly as long as the controller lives. The tutorials are its members and
 * call back into it.
 */
#include "level_features/tutorial/boost_tutorial_controller.h"

#include "kit/events/event_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::Bind;

BoostTutorialController::BoostTutorialController()
    : _freezeTutorial(this), _hintTutorial(this), _magnetTutorial(this), _extendedTimeTutorial(this) {
    EventManager::OnGetBoostTutorialTriggerData += Bind(this, &BoostTutorialController::GetTriggerData);
}

BoostTutorialController::~BoostTutorialController() {
    // Without this the event would go on calling a destroyed controller.
    EventManager::OnGetBoostTutorialTriggerData -= Bind(this, &BoostTutorialController::GetTriggerData);
}

BoostTutorialTriggerDataEvent BoostTutorialController::GetTriggerData() {
    return BoostTutorialTriggerDataEvent{static_cast<IBoostTutorialTrigger*>(this)};
}

void BoostTutorialController::TutorialActivated(bool pauseState) {
    if (!pauseState) return;
    EventManager::DoFirePauseClockEvent();
    EventManager::DoFirePauseOrbMovementEvent();
}

void BoostTutorialController::TutorialDeactivated(bool resumeState) {
    if (!resumeState) return;
    EventManager::DoFireResumeClockEvent();
    EventManager::DoFireResumeOrbMovementEvent();
}

void BoostTutorialController::TutorialReleasedOnLevelEnd() { EventManager::DoFireResumeOrbMovementEvent(); }

// Null stands for a type without a tutorial: showing and hiding then do nothing, and it counts as
// completed.
BaseBoostTutorial* BoostTutorialController::Tutorial(LevelBoostType type) {
    switch (type) {
        case LevelBoostType::Magnet:
            return &_magnetTutorial;
        case LevelBoostType::ExtendTime:
            return &_extendedTimeTutorial;
        case LevelBoostType::Hint:
            return &_hintTutorial;
        case LevelBoostType::Freeze:
            return &_freezeTutorial;
        default:
            return nullptr;
    }
}

void BoostTutorialController::ShowTutorial(LevelBoostType type, LevelBoostPlacement placement) {
    // Only an in-game overlay pauses the play; in other placements it shows while everything runs
    // on.
    if (BaseBoostTutorial* tutorial = Tutorial(type)) tutorial->ShowTutorial(placement == LevelBoostPlacement::InGame);
}

void BoostTutorialController::HideTutorial(LevelBoostType type, LevelBoostPlacement placement) {
    if (BaseBoostTutorial* tutorial = Tutorial(type))
        tutorial->HideTutorial(placement == LevelBoostPlacement::InGame, true);
}

// Not a plain read: for the magnet, asking can reopen a completed tutorial once, from the
// configured level on, and ShowTutorial then shows it again if this run has not left it marked as
// shown.
bool BoostTutorialController::IsTutorialCompleded(LevelBoostType type) {
    BaseBoostTutorial* tutorial = Tutorial(type);
    return !tutorial || tutorial->IsTutorialCompleted();
}

bool BoostTutorialController::IsHoldingPlay() const {
    return _hintTutorial.IsHoldingPlay() || _freezeTutorial.IsHoldingPlay() || _magnetTutorial.IsHoldingPlay() ||
           _extendedTimeTutorial.IsHoldingPlay();
}

void BoostTutorialController::HideAllTutorials() {
    _hintTutorial.HideTutorial(false, false);
    _freezeTutorial.HideTutorial(false, false);
}

}  // namespace Pellun::Casual::Quorrel
