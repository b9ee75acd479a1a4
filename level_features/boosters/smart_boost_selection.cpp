/*
 * Decides once a second whether to draw the player's eye to a booster. The clock events drive it:
 * a pause stops the routine, and a resume starts it again unless the clock hold objects. Each
 * check compares the level's state with the limits in ZandrillViewConfigs, then acts through the
 * helpers and the tutorial trigger it was given. The last merge and the last timed hint are kept
 * as separate times, and only the first is reset by a restart.
 */
#include "level_features/boosters/smart_boost_selection.h"

#include "economy/boosters/level_boosters_state.h"
#include "engine/time/time.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/settings_database.h"
#include "level_features/boosters/gameplay/boost_helper.h"
#include "level_features/boosters/level_boost.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;

namespace {
float Now() { return static_cast<float>(eng::Time::Elapsed()); }
}  // namespace

SmartBoostSelection::SmartBoostSelection(eng::Component* routineRunner, IFreezeBoostHelper* freezeBoostHelper,
                                         IBoostTutorialTrigger* boostTutorialTrigger,
                                         ICanGiveHintHandler* canGiveHintHandler, ITimedHint* timedHint)
    : _routineRunner(routineRunner),
      _freezeBoostHelper(freezeBoostHelper),
      _boostTutorialTrigger(boostTutorialTrigger),
      _canGiveHintHandler(canGiveHintHandler),
      _timedHint(timedHint) {
    EventManager::OnPauseClock += Bind(this, &SmartBoostSelection::StopBoostHelper);
    EventManager::OnResumeClock += Bind(this, &SmartBoostSelection::ClockResumed);
}

SmartBoostSelection::~SmartBoostSelection() {
    // The bindings and the routine both use this object, so both must be gone before it is.
    EventManager::OnPauseClock -= Bind(this, &SmartBoostSelection::StopBoostHelper);
    EventManager::OnResumeClock -= Bind(this, &SmartBoostSelection::ClockResumed);
    StopBoostHelper();
}

void SmartBoostSelection::StartBoostHelper() {
    // Stopping first keeps a single routine running when start is called twice or a resume comes
    // without a pause.
    StopBoostHelper();
    timeOfLastMerge = Now();
    // Nothing to suggest while the level is not on screen (a screen that resumes the clock over the menus).
    if (_routineRunner && _routineRunner->GetNode().ActiveInHierarchy())
        _helperCR = _routineRunner->StartRoutine(HelperCR());
}

void SmartBoostSelection::ClockResumed() {
    // No suggestion, and no tutorial overlay, under a screen that still holds the level.
    if (_clockHold && _clockHold->IsClockHeld()) return;
    StartBoostHelper();
}

void SmartBoostSelection::StopBoostHelper() {
    if (_helperCR && _routineRunner) _routineRunner->StopRoutine(_helperCR);
    _helperCR = {};
}

void SmartBoostSelection::PropsMerged() { timeOfLastMerge = Now(); }

void SmartBoostSelection::SetTimeOfLastTimedHint(float time) { _timeOfLastTimedHint = time; }

void SmartBoostSelection::OnLevelTypeChange(LevelType type) { _levelType = type; }

eng::Routine SmartBoostSelection::HelperCR() {
    while (true) {
        // The wait comes first, so nothing is suggested in the first second after a start. The
        // loop has no end of its own and runs until StopBoostHelper.
        co_await eng::Seconds(1);
        Check();
    }
}

void SmartBoostSelection::Check() {
    const auto* view = Configs::ZandrillViewConfigs.get();
    if (!view) return;
    const int remaining = _freezeBoostHelper ? _freezeBoostHelper->GetRemainingTime() : 0;
    const float now = Now();
    // The freeze suggestion goes before the hint one. With FreezeBoostTime at 30, a normal level
    // with 29 seconds left takes this branch and one with 30 left does not. The pulse repeats each
    // second while the condition holds.
    if (view->FreezeBoostTime > static_cast<float>(remaining) && _levelType == LevelType::Normal) {
        if (IBoostHelper* freeze = EventManager::DoFireGetFreezeBoostViewEvent().BoostHelper)
            freeze->AnimateIconForHint();
        OfferTutorial(LevelBoostType::Freeze);
    } else if (now - timeOfLastMerge > view->HintBoostTimeSinceMerge && _canGiveHintHandler &&
               _canGiveHintHandler->CanGiveHint()) {
        if (IBoostHelper* hint = EventManager::DoFireGetHintBoostViewEvent().BoostHelper) hint->AnimateIconForHint();
        OfferTutorial(LevelBoostType::Hint);
    }
    // Separate from the branches above, so it can act in the same check. The period is not
    // restarted here: until SetTimeOfLastTimedHint brings a newer time, each check asks again.
    if (_levelType != LevelType::DailyChallenge && SettingsDatabase::Hint() &&
        now - _timeOfLastTimedHint > static_cast<float>(view->TimedHintPeriod) && _timedHint)
        _timedHint->GiveTimedHint();
}

void SmartBoostSelection::OfferTutorial(LevelBoostType type) {
    if (!_boostTutorialTrigger) return;
    ILevelBoost* boost = EventManager::DoFireGetLevelBoostEvent(type).LevelBoost;
    if (!boost || !boost->InUnlocked()) return;
    const LevelBoostModel* model = Configs::Zandrill().GetLevelBoostModel(type);
    // The tutorial needs a booster in hand to use. A kind with no config entry passes a default
    // count of 0.
    if (LevelBoostersState::GetLevelBoosterCount(type, model ? model->DefaultCount : 0) <= 0) return;
    _boostTutorialTrigger->ShowTutorial(type, boost->Placement());
}

}  // namespace Pellun::Casual::Quorrel
