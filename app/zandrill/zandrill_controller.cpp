/*
 * Drives a level of the ball game by steering the clock, tray, stars, props and orb controllers
 * found in the scene's refs. LoadGame decides whether a level resumes, is retried or starts
 * afresh. A start may wait for the pre-level screen; it then deals the toys and half a second
 * later runs a start step that fires the start event. Delayed steps carry the generation they were
 * made in, so raising the counter cancels them. Where the level stands is spread over
 * _isAlreadyLoaded, _islevelReload, _isLevelLeft, _boosterStart and _pendingStart, which must be
 * changed together.
 */
#include "app/zandrill/zandrill_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/time/date.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "kit/feedback/sounds_controller.h"
#include "level_features/boosters/purchase/buy_level_booster_view.h"
#include "match/clock/clock_controller.h"
#include "match/orb/orb_controller.h"
#include "match/props/props_controller.h"
#include "match/props/smart_prop_selection.h"
#include "match/stars/stars_controller.h"
#include "match/tray/tray_controller.h"
#include "services/analytics/ga_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

ZandrillController::ZandrillController() : _specialPackController(std::make_unique<SpecialPackController>()) {}

ZandrillController::~ZandrillController() = default;

// These getters give null while the refs are missing. UnLoadGame tests the tray for that; the
// level methods use the results directly, so they need Initialize to have run.
ClockController* ZandrillController::GetClock() { return GameRefs() ? GameRefs()->ClockController.Get() : nullptr; }
TrayController* ZandrillController::GetTray() { return GameRefs() ? GameRefs()->TrayController.Get() : nullptr; }
StarsController* ZandrillController::GetStars() { return GameRefs() ? GameRefs()->StarsController.Get() : nullptr; }
PropsController* ZandrillController::GetProps() { return GameRefs() ? GameRefs()->PropsController.Get() : nullptr; }
OrbController* ZandrillController::GetOrb() { return GameRefs() ? GameRefs()->OrbController.Get() : nullptr; }

// The level type's name is the key given to the clock, tray, stars and boosters for their state,
// so a daily challenge and a normal level keep separate entries. Without a record it is the normal
// level's name.
std::string ZandrillController::LevelKey() const {
    return eng::EnumName(_dataModel ? _dataModel->LevelType() : LevelType::Normal);
}

bool ZandrillController::IsTutorialActive() const {
    return _tutorialController && _tutorialController->IsGameplayTutorialActive();
}

// Schedules a step that is tied to this component and to the current generation. The handle covers
// a component destroyed before the delay ends, and RunStep compares the generation captured here
// with the one then current.
void ZandrillController::AfterDelay(float seconds, std::function<void()> step) {
    eng::tween::DelayedCall(
        seconds,
        [self = eng::Handle<ZandrillController>(this), generation = _levelGeneration, step = std::move(step)] {
            if (self) self->RunStep(generation, step);
        },
        true)
        .SetTarget(this);
}

// The plain pointer in this lambda is used only from RunStep, which is reached after the other
// overload has tested its handle.
void ZandrillController::AfterDelay(float seconds, void (ZandrillController::*step)()) {
    AfterDelay(seconds, [this, step] { (this->*step)(); });
}

// Cancels what the previous attempt left behind: its delayed steps, a start that was waiting, the
// steps held while the level was hidden, and a refused resume. A step scheduled in generation 4
// finds 5 here and does nothing. Since this clears _boosterStart and _pendingStart, it must run
// before a new start sets them.
void ZandrillController::NextGeneration() {
    ++_levelGeneration;
    _pendingStart = nullptr;
    _boosterStart = nullptr;
    _heldSteps.clear();
    _isResumeHeld = false;
}

void ZandrillController::RunStep(int generation, const std::function<void()>& step) {
    if (generation != _levelGeneration) return;
    // A step of a level left for the menus must not start its clock or end it there.
    if (_isLevelLeft) {
        // Kept, not dropped: LoadGame runs these steps if the level is resumed, and NextGeneration
        // discards them if it is not.
        _heldSteps.push_back(step);
        return;
    }
    step();
}

// Builds the helper controllers once and wires them to the scene's controllers. The order matters,
// since later ones are given pointers to earlier ones: the tutorial, flow and heartbeat
// controllers must exist before the props, tray and clock are initialised with them.
void ZandrillController::Initialize() {
    BaseGameController<ZandrillRefs>::Initialize();
    if (_initialized) return;
    _initialized = true;
    ZandrillRefs& refs = *GameRefs();
    _levelAnalyticsController = std::make_unique<Analytics::LevelAnalyticsController>();
    _tutorialController = std::make_unique<TutorialController>(refs.TutorialRefs.Get(), refs.PropsController.Get());
    _dynamicDifficulty = std::make_unique<DynamicDifficulty>();
    _heartBeatController = std::make_unique<HeartBeatController>();
    // Takes the trigger owned by the tutorial controller, which therefore has to be built first.
    _smartBoostSelection = std::make_unique<SmartBoostSelection>(this, refs.ClockController.Get(),
                                                                 _tutorialController->BoostTutorialTrigger(),
                                                                 refs.TrayController.Get(), refs.PropsController.Get());
    _zandrillFlowController = std::make_unique<ZandrillFlowController>(this);
    _levelSkip = std::make_unique<LevelSkip>(this);
    _levelBoostersController = std::make_unique<LevelBoostersController>(this);
    _powerUpsController = std::make_unique<PowerUpsController>(refs.PowerUpsRef.Get(), this, this, this, this);
    _streakUfo = std::make_unique<StreakUfo>(*this, refs.StreakUfoRefs.Get(), this);
    // Whether live-ops views can be shown is asked once, here; a later change of that answer does
    // not reach this object through this argument.
    _miniLiveOpsPropsController = std::make_unique<MiniLiveOpsPropsController>(
        *this, refs.MiniLiveOpsPropRefs.Get(), this, EventManager::DoFireCanShowLiveOpsViewEvent());
    refs.PropsPackController->Initialize();
    refs.PropsController->Initialize(refs.TrayController.Get(), _zandrillFlowController.get(),
                                     refs.PropsPackController.Get(), _specialPackController.get(),
                                     _tutorialController->TutorialPropHandler(), _smartBoostSelection.get());
    refs.ClockController->Initialize(_zandrillFlowController.get(), _heartBeatController.get());
    refs.ClockController->SetClockHold(this);
    _smartBoostSelection->SetClockHold(this);
    refs.TrayController->Initialize(_zandrillFlowController.get(), refs.PropsController.Get(),
                                    _zandrillFlowController.get(), _heartBeatController.get(), refs.WorldCamera.Get());
    refs.OrbController->Initialize(_tutorialController->OrbTutorialHandler());
    refs.StarsController->Initialize();
    if (refs.SmartPropSelection) refs.SmartPropSelection->Initialize(refs.TrayController.Get());
    // The power ball schedules through AfterDelay, so its steps are also cancelled with the
    // attempt and held while the level is hidden.
    _powerBall = std::make_unique<PowerBall>(
        [this](float seconds, std::function<void()> step) { AfterDelay(seconds, std::move(step)); },
        _powerUpsController.get(), refs.PowerBallRefs.Get());
}

// Several events share a handler. Going to the background can fire both the will-pause and the
// pause event, so PauseGameplay has to bear being called twice in a row.
void ZandrillController::RegisterEvents() {
    EventManager::OnIsChallengeLevel += Bind(this, &ZandrillController::IsChallengeAnswer);
    EventManager::OnLevelBoostViewClosed += Bind(this, &ZandrillController::LevelBoostSelectionComplete);
    EventManager::OnClearLevelState += Bind(this, &ZandrillController::ClearLevelState);
    EventManager::OnGameOfferClosed += Bind(this, &ZandrillController::ResumeGameplay);
    EventManager::OnApplicationPause += Bind(this, &ZandrillController::PauseGameplay);
    EventManager::OnApplicationWillPause += Bind(this, &ZandrillController::PauseGameplay);
    EventManager::OnApplicationResume += Bind(this, &ZandrillController::ReturnFromBackground);
    EventManager::OnPauseGameplay += Bind(this, &ZandrillController::PauseGameplay);
    EventManager::OnApplicationWillQuit += Bind(this, &ZandrillController::ApplicationWillQuit);
    EventManager::OnResumeGameplay += Bind(this, &ZandrillController::ResumeGameplay);
    EventManager::OnResumeClock += Bind(this, &ZandrillController::ClockResumeRequested);
}

// Mirrors RegisterEvents entry by entry; a handler added there needs its line here, or the hub
// keeps calling this object.
void ZandrillController::UnregisterEvents() {
    EventManager::OnIsChallengeLevel -= Bind(this, &ZandrillController::IsChallengeAnswer);
    EventManager::OnLevelBoostViewClosed -= Bind(this, &ZandrillController::LevelBoostSelectionComplete);
    EventManager::OnClearLevelState -= Bind(this, &ZandrillController::ClearLevelState);
    EventManager::OnGameOfferClosed -= Bind(this, &ZandrillController::ResumeGameplay);
    EventManager::OnApplicationPause -= Bind(this, &ZandrillController::PauseGameplay);
    EventManager::OnApplicationWillPause -= Bind(this, &ZandrillController::PauseGameplay);
    EventManager::OnApplicationResume -= Bind(this, &ZandrillController::ReturnFromBackground);
    EventManager::OnPauseGameplay -= Bind(this, &ZandrillController::PauseGameplay);
    EventManager::OnApplicationWillQuit -= Bind(this, &ZandrillController::ApplicationWillQuit);
    EventManager::OnResumeGameplay -= Bind(this, &ZandrillController::ResumeGameplay);
    EventManager::OnResumeClock -= Bind(this, &ZandrillController::ClockResumeRequested);
}

// Calls the flow controller's method, not this class's own ClearLevelState, which restarts the
// level.
void ZandrillController::ApplicationWillQuit() {
    if (_zandrillFlowController) _zandrillFlowController->ClearLevelState();
}

// Ends in one of three ways: the level that was left resumes, the same record is played again, or
// a copy of the given record starts as a new level. The checks before the branch only adjust
// _isAlreadyLoaded and _islevelReload, which choose between them. Throws std::invalid_argument
// without a record and std::bad_cast for one of the wrong kind.
void ZandrillController::LoadGame(ILevelData* dataModel) {
    GetNode().SetActive(true);
    BaseGameController<ZandrillRefs>::LoadGame(dataModel);
    if (!dataModel) throw std::invalid_argument("no level record to load");
    // Challenges are told apart by their id, because two of them share one level type; other
    // levels are compared by type alone.
    if (dataModel->LevelType() == LevelType::DailyChallenge)
        LoadChallengeLevelState(dataModel);
    else if (dataModel->LevelType() != _lastLoadedLevelType)
        LoadLevelOfNewType();
    auto* record = dynamic_cast<ZandrillRecord*>(dataModel);
    if (!record) throw std::bad_cast();
    if (_levelSkip) _levelSkip->OnLevelTypeChange(record->LevelType());
    _smartBoostSelection->OnLevelTypeChange(record->LevelType());
    if (record->LevelType() == LevelType::Normal) {
        _tutorialController->CheckForGameplayTutorial(record->LevelId());
        // Forgets the challenge, so that going back to the same one after a normal level counts as
        // a change and loads it afresh.
        _lastChallengeId = -1;
    }
    // Read after the check above, which may start a tutorial, and then used for the whole load so
    // that every step sees the same answer.
    const bool tutorialActive = IsTutorialActive();
    // Taken out before the branches, as NextGeneration clears the member; only the resume branch
    // runs them.
    std::vector<std::function<void()>> held = std::move(_heldSteps);
    _heldSteps.clear();
    // Must be false before the held steps run, or RunStep would put them straight back on hold.
    _isLevelLeft = false;
    if (_isAlreadyLoaded && (_pendingStart || _boosterStart)) {
        // Left before its start step, its toys perhaps not dealt yet (nothing new starts on a hidden level), or
        // while its pre-level screen waited: it begins again rather than resuming half made.
        _islevelReload =
            _pendingStart == &ZandrillController::ReloadGameStep || _boosterStart == &ZandrillController::ReloadGame;
        // Rules out the resume branch; _islevelReload then picks between a retry and a fresh load.
        _isAlreadyLoaded = false;
    }
    // A level whose pre-level selection was never finished is offered it again.
    if (_isAlreadyLoaded && _dataModel && !tutorialActive && !_levelBoostersController->IsLevelBoosterShown()) {
        _isAlreadyLoaded = false;
        _islevelReload = true;
    }
    if (_isAlreadyLoaded && _dataModel) {
        // Back to the level that was left for the menus: it goes on where it stopped, with the steps that
        // fell due meanwhile.
        ResumeLevel();
        // Read once, before the loop: if one of the steps ends the attempt and raises the
        // generation, those after it are skipped.
        const int generation = _levelGeneration;
        for (const auto& step : held) RunStep(generation, step);
    } else if (_islevelReload && _dataModel) {
        // A new attempt: steps scheduled for an earlier one do nothing from now on.
        NextGeneration();
        // Plays the kept _dataModel again; the record passed in is not copied on this path.
        ReloadLevel(tutorialActive);
    } else {
        NextGeneration();
        // A copy: adjusting its time must not change the level list's row, which is loaded again later.
        _dataModel = std::make_shared<ZandrillRecord>(*record);
        // Set only in this branch. A change of type always gets here, because LoadLevelOfNewType
        // clears both flags that lead to the other two.
        _lastLoadedLevelType = _dataModel->LevelType();
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameplayHud));
        // True when the pre-level screen is offered. The start is then parked in _boosterStart
        // until LevelBoostSelectionComplete runs it; otherwise it runs at once.
        const bool offered = _levelBoostersController->StartGame(tutorialActive, _islevelReload, LevelKey());
        SetGameplayHeader(tutorialActive);
        LoadNewLevel(tutorialActive);
        if (offered)
            _boosterStart = &ZandrillController::StartNewGame;
        else
            StartNewGame();
    }
    EventManager::DoFireOnLoadBannerAdEvent();
    if (!tutorialActive) GetOrb()->LoadOrb();
}

// From here on PauseGameplay, ResumeGameplay and SkipLevel can act; before it they return at once.
// The next LoadGame reads the flag as a level that can be resumed.
void ZandrillController::PostLoadGame() {
    _isAlreadyLoaded = true;
    _miniLiveOpsPropsController->ForceRemoveProps();
}

// Returns at once for the challenge already loaded, leaving the flags as they are so that it can
// resume. For another id it clears the way for a fresh load, and for a new challenge it also
// removes the state saved under the challenge key.
void ZandrillController::LoadChallengeLevelState(ILevelData* record) {
    if (record->LevelId() == _lastChallengeId) return;
    auto* challenge = dynamic_cast<DailyChallenge::DailyChallengeData*>(record);
    if (!challenge) throw std::bad_cast();
    // The run's first level is the puzzle that the game was closed in: the attempt saved for analytics is its own,
    // its start reported already, and it goes on rather than starting again.
    const bool resumesSavedAttempt = !_dataModel && !challenge->IsNewChallenge() &&
                                     _levelAnalyticsController->IsStartReported(LevelType::DailyChallenge);
    _lastChallengeId = record->LevelId();
    // Comes after IsStartReported was asked, since this call may clear the analytics state that
    // holds the answer.
    LoadLevelOfNewType(resumesSavedAttempt);
    if (challenge->IsNewChallenge()) ForceClearGameState(eng::EnumName(LevelType::DailyChallenge));
}

void ZandrillController::ReportLevelAbandoned() {
    // A level left on its pre-level screen was never reported started: there is no attempt to end.
    if (!_dataModel || !_levelAnalyticsController->IsStartReported(_dataModel->LevelType())) return;
    // A clock that has run below zero is reported as 0 seconds left.
    _levelAnalyticsController->LevelAbandoned(GetStars()->GetCurrentLevelStars(),
                                              std::max(0, GetClock()->RemainingTime()));
}

// Drops the current level so that LoadGame takes the fresh branch. The abandoned level is reported
// first, while _dataModel, the stars and the clock still describe it and before the analytics
// state is cleared.
void ZandrillController::LoadLevelOfNewType(bool keepSavedAttempt) {
    if (_isAlreadyLoaded) ReportLevelAbandoned();
    if (!keepSavedAttempt) _levelAnalyticsController->ClearAnalyticsState();
    _isAlreadyLoaded = false;
    _islevelReload = false;
    _islevelRestartedFromPause = false;
    NextGeneration();
    GetTray()->ClearTrayToLoadNewLevel();
    GetProps()->ClearPropsToLoadNewLevel();
    GetOrb()->HideOrb();
}

void ZandrillController::ResumeLevel() {
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameplayHud));
    ResumeGame();
}

// Prepares another attempt at the record already held. The level time is not worked out again, as
// _dataModel keeps the value that LoadNewLevel stored; ReloadGame does ask for the proximity anew.
void ZandrillController::ReloadLevel(bool tutorialActive) {
    GetTray()->UnloadTray();
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameplayHud));
    const bool offered = _levelBoostersController->StartGame(tutorialActive, _islevelReload, LevelKey());
    GetClock()->LoadClock(_dataModel->LevelType() == LevelType::Normal, LevelKey());
    GetTray()->ReloadTray();
    GetOrb()->ShowOrb();
    SetGameplayHeader(tutorialActive);
    if (offered)
        _boosterStart = &ZandrillController::ReloadGame;
    else
        ReloadGame();
}

void ZandrillController::LevelBoostSelectionComplete() {
    // A close that no waiting level asked for starts nothing.
    if (!_boosterStart) return;
    // Copied and cleared before the call, so a second close event finds nothing to start, and the
    // start itself is free to set new state.
    auto start = _boosterStart;
    _boosterStart = nullptr;
    (this->*start)();
    _levelBoostersController->BoosterSelected();
}

void ZandrillController::SetGameplayHeader(bool tutorialActive) {
    GameplayHeaderEventData data;
    if (_dataModel->LevelType() == LevelType::DailyChallenge) {
        static const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        // The month is turned into an index from 0 to 11: 1 gives 12 % 12 = 0, JAN, and 12 gives
        // 23 % 12 = 11, DEC. During a tutorial both show flags are false, so neither header is
        // asked for.
        const int month = eng::Clock::Now().Month();
        data.Header = std::string(kMonths[(month + 11) % 12]) + " " +
                      std::to_string(EventManager::DoFireGetDailyChallengeIdEvent());
        data.ShowChallengeHeader = !tutorialActive;
        data.ShowNormalHeader = false;
    } else {
        // The level is 0-based and shown as one more, with two digits: 8 becomes "LEVEL 09" and 9
        // becomes "LEVEL 10".
        const int n = EventManager::DoFireGetCurrentLevelEvent();
        data.Header = std::string("LEVEL ") + (n < 9 ? "0" : "") + std::to_string(n + 1);
        data.ShowChallengeHeader = false;
        data.ShowNormalHeader = !tutorialActive;
    }
    EventManager::DoFireSetGameplayHeaderEvent(data);
}

void ZandrillController::LoadNewLevel(bool tutorialActive) {
    // A tutorial level keeps the record's own time; any other goes through the dynamic difficulty.
    const int time =
        tutorialActive ? _dataModel->LevelTime() : _dynamicDifficulty->GetDynamicTime(_dataModel->LevelTime());
    // Stored in the copy before analytics receives it, so the reported level has the time that is
    // really played.
    _dataModel->SetLevelTime(time);
    _levelAnalyticsController->SetLevelData(_dataModel, tutorialActive);
    GetClock()->SetTimerValue(time);
    GetClock()->LoadClock(_dataModel->LevelType() == LevelType::Normal, LevelKey());
    GetTray()->LoadNewTray(LevelKey());
    GetOrb()->ShowOrb();
}

// Deals the toys and reports the start, but leaves the clock to the step half a second later.
// Meanwhile _pendingStart is set: ResumeGameplay then refuses to run the clock, and LoadGame
// begins the level again if it was left in that gap.
void ZandrillController::StartNewGame() {
    const float proximity = _dynamicDifficulty->GetDynamicProximity(_dataModel->Proximity());
    GetProps()->LoadNewProps(*_dataModel, proximity, _isFirstLaunch);
    // Only the first deal of this controller is told that it is the first launch.
    _isFirstLaunch = false;
    // Reports the chosen boosts now, because ApplyLevelBoost clears both flags when the start step
    // runs.
    _levelAnalyticsController->LevelStart(_isMagnetSelected, _isExtendedTimeSelected);
    _pendingStart = &ZandrillController::StartNewGameStep;
    AfterDelay(0.5f, &ZandrillController::StartNewGameStep);
    if (!IsTutorialActive()) GetOrb()->LoadOrb();
}

// The retry's counterpart of StartNewGame: the toys are reloaded by the props controller rather
// than dealt from the record.
void ZandrillController::ReloadGame() {
    const float proximity = _dynamicDifficulty->GetDynamicProximity(_dataModel->Proximity());
    GetProps()->ReloadProps(proximity);
    // The retry is under way. If the level is left before its step runs, LoadGame sees
    // ReloadGameStep in _pendingStart and sets this flag again.
    _islevelReload = false;
    _levelAnalyticsController->LevelStart(_isMagnetSelected, _isExtendedTimeSelected);
    _pendingStart = &ZandrillController::ReloadGameStep;
    AfterDelay(0.5f, &ZandrillController::ReloadGameStep);
}

void ZandrillController::StartNewGameStep() {
    // Cleared first, so that a resume asked for from here on is no longer refused as too early.
    _pendingStart = nullptr;
    // The magnet and the extra time play first; the power-ups wait until they are done.
    if (_isMagnetSelected || _isExtendedTimeSelected)
        AfterDelay(5.0f, &ZandrillController::LoadPowerUps);
    else
        LoadPowerUps();
    EventManager::DoFireStartGameEvent();
    ApplyLevelBoost();
    // An in-level booster that unlocks at this level is introduced once the level runs.
    EventManager::DoFireShowBoostInfoViewEvent();
}

void ZandrillController::ReloadGameStep() {
    _pendingStart = nullptr;
    // Remembered before ApplyLevelBoost, which clears the two flags.
    const bool delayed = _isMagnetSelected || _isExtendedTimeSelected;
    EventManager::DoFireStartGameEvent();
    ApplyLevelBoost();
    if (_islevelRestartedFromPause) {
        // A restart from the pause screen is offered no mini tray, and gets no power-ups back.
        _islevelRestartedFromPause = false;
        _powerBall->LoadPowerBall(CurrentLevelType(), false);
        // A second kind unlocking at this level is introduced when it starts again.
        EventManager::DoFireShowBoostInfoViewEvent();
    } else if (delayed) {
        AfterDelay(5.0f, &ZandrillController::GameReloadComplete);
    } else {
        GameReloadComplete();
    }
}

void ZandrillController::GameReloadComplete() {
    // A level retried after a loss may be offered the mini tray.
    EventManager::DoFireShowMiniTrayOfferEvent();
    // False, because no UFO starts on a retry for the ball to wait for.
    _powerBall->LoadPowerBall(CurrentLevelType(), false);
    // A second kind unlocking at this level is introduced at its retry, over the offer so that it is taken first.
    EventManager::DoFireShowBoostInfoViewEvent();
}

// Reached from StartNewGameStep and not from ReloadGameStep, so a retry loads the power ball
// without the other power-ups or the UFO.
void ZandrillController::LoadPowerUps() {
    _powerUpsController->LoadPowerUps(CurrentLevelType());
    // The power ball waits for a UFO that starts now.
    const bool ufoStarts = _streakUfo->LoadUfo(CurrentLevelType());
    _powerBall->LoadPowerBall(CurrentLevelType(), ufoStarts);
}

// Sets the clock going, loads the stars under the level's key and starts the boost helper.
void ZandrillController::StartGame() {
    if (_levelSkip) _levelSkip->StartGame();
    GetClock()->StartGame();
    GetStars()->LoadLevelStars(LevelKey());
    _smartBoostSelection->StartBoostHelper();
    // The clock is started and then paused when play cannot go on yet, with the tray's slots full
    // or an offer on screen; a later resume sets it running.
    if (_zandrillFlowController->SlotsFull() || EventManager::DoFireGamePausedForOfferEvent()) GetClock()->PauseClock();
    ShowBanner();
}

// Does nothing until PostLoadGame has marked the level as loaded. It stops what ResumeGameplay
// starts, so a part added to one belongs in the other.
void ZandrillController::PauseGameplay() {
    if (!_isAlreadyLoaded) return;
    _smartBoostSelection->StopBoostHelper();
    GetClock()->PauseClock();
    GetStars()->PauseStars();
    HideBanner();
}

void ZandrillController::ResumeGameplay() {
    if (!_isAlreadyLoaded) return;
    // A level whose pre-level screen or start step is still ahead has no clock running yet: its start runs it.
    if (_boosterStart || _pendingStart) return;
    // Whatever asks (an offer closing, a return from the background), the level stays stopped while an overlay or
    // a screen that stopped it still stands; the last of them to go lets it run.
    _isResumeHeld = IsClockHeld();
    // The refused request stays noted in _isResumeHeld, and ClockResumeRequested repeats it once a
    // resume of the clock is asked for.
    if (_isResumeHeld) return;
    _smartBoostSelection->StartBoostHelper();
    GetClock()->ResumeClock();
    GetStars()->ResumeStars();
    ShowBanner();
}

void ZandrillController::ReturnFromBackground() {
    // The resume screen holds a level that was left with only its HUD open; where it does not open (the first
    // level), the level goes on by itself. A screen over the level (the pause screen) resumes it when it closes.
    if (EventManager::DoFireGamePausedForOfferEvent()) return;
    if (EventManager::DoFireIsOnlyViewActiveEvent(PellunKit::UIView::Views::GameplayHud)) ResumeGameplay();
}

// Acts only when an earlier resume was refused, so a closing screen does not by itself start a
// level that nobody asked to resume. ResumeGameplay checks the holds again, and with two screens
// open the first to close changes nothing.
void ZandrillController::ClockResumeRequested() {
    if (_isResumeHeld) ResumeGameplay();
}

// Tells whether a tutorial or an open screen still has the level stopped. ResumeGameplay relies on
// it.
bool ZandrillController::IsClockHeld() {
    if (_tutorialController && _tutorialController->BoostTutorials().IsHoldingPlay()) return true;
    using PellunKit::UIView::Views;
    // The screen controller is looked up on first need and kept by handle; an empty handle leads
    // to a new search.
    if (!_screens)
        _screens = eng::Handle<PellunKit::UIView::UIViewController>(
            eng::SceneManager::FindObjectOfType<PellunKit::UIView::UIViewController>());
    if (!_screens) return false;
    // A new screen that stops the level has to be added to this list, or ResumeGameplay runs the
    // clock beneath it.
    for (Views view : {Views::BoostInfo, Views::MiniTrayOfferView, Views::PremiumPropRvOffer, Views::LevelPause})
        if (_screens->IsViewOpen(view)) return true;
    // The booster purchase screen stops the level only in its pausing form; the shop it opens when coins are short
    // must not let the level run under it.
    auto* purchase = eng::SceneManager::FindObjectOfType<BuyLevelBoosterView>();
    return purchase && purchase->IsHoldingPlay();
}

void ZandrillController::ResumeGame() {
    // Boosters won while the level was left fly into their buttons once the HUD is back.
    AfterDelay(0.5f, [] { EventManager::DoFireAddRewardedBoostersEvent(); });
    ResumeGameplay();
    // UnLoadGame unloaded the tray when the level was left, so it is loaded again here.
    GetTray()->LoadTray();
}

// Clears up after a win. With _isAlreadyLoaded false and no retry asked for, the next LoadGame
// copies its record as a new level.
void ZandrillController::CompleteGame() {
    _isAlreadyLoaded = false;
    // Late steps of the finished level, such as power-ups still waiting out their five seconds,
    // are cancelled before its parts are cleared.
    NextGeneration();
    EventManager::DoFireHideViewEvent();
    GetProps()->ClearProps();
    GetClock()->ResetTimers();
    // The pack progress and the power-up state belong to normal levels; a won challenge leaves
    // them as they are.
    if (_dataModel && _dataModel->LevelType() == LevelType::Normal) {
        GameRefs()->PropsPackController->UpdatePackUnlockProgress();
        _powerBall->ClearPowerBallState();
        _powerUpsController->ClearPowerupsState();
        _streakUfo->ClearUfoState();
        _miniLiveOpsPropsController->ResetPropsCount(CurrentLevelType());
    }
    HideBanner();
}

// Sets up a retry after a loss: _dataModel is kept and _islevelReload sends the next LoadGame to
// ReloadLevel. Unlike CompleteGame it resets the remaining toys instead of clearing them.
void ZandrillController::FailGame() {
    _isAlreadyLoaded = false;
    _islevelReload = true;
    // Makes ReloadGameStep take the path with the mini tray offer, which a restart from the pause
    // screen does not get.
    _islevelRestartedFromPause = false;
    NextGeneration();
    _levelBoostersController->ResetState();
    GetClock()->ResetTimers();
    GetProps()->ResetRemainingProps();
    GetTray()->ClearTrayState();
    if (IsNormalLevel()) {
        _powerBall->ClearPowerBallState();
        _powerUpsController->ForceRemovePowerUps();
        _streakUfo->ClearUfoState();
        _miniLiveOpsPropsController->ForceRemoveProps();
    }
}

// Restarts the level at the player's wish. It prepares the same kind of retry as FailGame, but
// reports the attempt as abandoned, marks it as restarted from the pause screen and also resets
// the stars and all toys.
void ZandrillController::ClearLevelState() {
    // With this moment's stars and seconds, before the restart puts them back.
    ReportLevelAbandoned();
    if (_levelSkip) _levelSkip->OnLevelAttempt(LevelFailState::UserRestarted);
    _islevelRestartedFromPause = true;
    _isAlreadyLoaded = false;
    _islevelReload = true;
    // Comes before the resets, so no delayed step of the old attempt can act on the parts put back
    // below.
    NextGeneration();
    EventManager::DoFireHideViewEvent();
    GetTray()->ClearTray();
    GetStars()->ResetStars();
    GetClock()->ResetTimers();
    GetProps()->ResetAllProps();
    GetOrb()->HideOrb();
    if (IsNormalLevel()) {
        _powerUpsController->ForceRemovePowerUps();
        _powerBall->ClearPowerBallState();
        _streakUfo->ClearUfoState();
        _miniLiveOpsPropsController->ForceRemoveProps();
    }
    // Fired last, so that whatever it sets off finds the flags and the parts ready for the retry.
    EventManager::DoFireRestartGameEvent();
}

void ZandrillController::SkipLevel() {
    // A video that ends after its level was lost, left or won skips nothing.
    if (!_isAlreadyLoaded || !_dataModel || _isLevelLeft || _zandrillFlowController->IsLevelEnding()) return;
    // Input is blocked before the tray and the ball are emptied, so no tap lands in between. When
    // the level does end, this method leaves the block on.
    EventManager::DoFireSetGameplayInputBlockerEvent(true);
    GetTray()->ClearTray();
    GetOrb()->ShowSkipEffect();
    GetProps()->SkipLevel();
    // A ball that could not be reported empty (its props not dealt yet) leaves the level in play, and its input.
    if (!_zandrillFlowController->IsLevelEnding()) EventManager::DoFireSetGameplayInputBlockerEvent(false);
}

// Keeps the address of the model, not a copy, so the model must still exist when ApplyMagnet reads
// its Placement. Nothing happens to the toys yet: the flag waits for the level's start step.
void ZandrillController::AddMagnetToLevel(const LevelBoostModel& model) {
    _magnetModel = &model;
    _isMagnetSelected = true;
}

// Works like AddMagnetToLevel: the model is kept by address, and the time is added when the start
// step runs.
void ZandrillController::ExtendLevelTime(const LevelBoostModel& model) {
    _extraTimeModel = &model;
    _isExtendedTimeSelected = true;
}

// Takes effect at once, unlike the magnet and the extra time, which are chosen ahead of the level.
void ZandrillController::ShowHint(const LevelBoostModel& model) {
    GetProps()->GiveHint();
    _levelAnalyticsController->BoosterUsed(LevelBoostType::Hint);
    if (_tutorialController) _tutorialController->HideBoostTutorial(LevelBoostType::Hint, model.Placement);
    Analytics::GAManager::LogPowerUpHintUsedEvent();
}

void ZandrillController::FreezeLevelTime(const LevelBoostModel& model) {
    GetClock()->FreezeTime();
    SoundsController::PlaySound(SoundType::Freeze);
    _levelAnalyticsController->BoosterUsed(LevelBoostType::Freeze);
    if (_tutorialController) _tutorialController->HideBoostTutorial(LevelBoostType::Freeze, model.Placement);
    Analytics::GAManager::LogPowerUpFreezeUsedEvent();
}

// Both the props and the orb controller take part in a shuffle. The model is not needed, as no
// tutorial is hidden here.
void ZandrillController::Shuffle(const LevelBoostModel&) {
    SoundsController::PlaySound(SoundType::PropSpawn);
    Analytics::GAManager::LogPowerUpShuffleUsedEvent();
    GetProps()->ShuffleProps();
    GetOrb()->ShuffleProps();
    _levelAnalyticsController->BoosterUsed(LevelBoostType::Shuffle);
}

void ZandrillController::ApplyDiscoBall(int powerValue) { GetProps()->ApplyDiscoBall(powerValue); }

// The camera controller is optional: without it the bomb still works, just with no shake.
// ApplyRocket and ApplyPropeller treat it the same way.
void ZandrillController::ApplyBomb(int powerValue) {
    if (GameRefs()->CameraController) GameRefs()->CameraController->ShakeCamera(0.2f);
    GetTray()->ApplyBombOnTray(powerValue);
}

void ZandrillController::ApplyRocket(int powerValue) {
    if (GameRefs()->CameraController) GameRefs()->CameraController->ShakeCamera(0.15f);
    GetTray()->ApplyRocketOnTray(powerValue);
}

void ZandrillController::ApplyStarsMultiplier(int powerValue) { GetStars()->AddBonusStarsMultiplier(powerValue); }

void ZandrillController::ApplyBurstStars(int starsToBurst, eng::Vector3 position) {
    GetStars()->GiveStarsOnPowerUpsBurst(position, starsToBurst);
}

void ZandrillController::ApplyPropeller(int powerValue) {
    GetProps()->ApplyForceOnAllProps();
    if (GameRefs()->CameraController) GameRefs()->CameraController->ShakeCamera(0.15f);
    GetProps()->ApplyPropellar(powerValue);
}

// Gives the "Props" child of the orb's node if there is one, else that node itself, and null when
// the refs, the orb or its node are missing.
eng::Node* ZandrillController::GetParentTransform() const {
    OrbController* orb = GameRefs() ? GameRefs()->OrbController.Get() : nullptr;
    eng::Node* spin = orb ? orb->GetParentTransform() : nullptr;
    if (!spin) return nullptr;
    eng::Node* props = spin->Find("Props");
    return props ? props : spin;
}

eng::Vector3 ZandrillController::BombDropPosition() { return GetTray()->BombDropPosition(); }

eng::Vector3 ZandrillController::RocketDropPosition() { return GetTray()->RocketDropPosition(); }

// Uses up the boosts chosen before the level. Both start steps call it after the start event, and
// each boost clears its own flag.
void ZandrillController::ApplyLevelBoost() {
    if (_isMagnetSelected) ApplyMagnet();
    if (_isExtendedTimeSelected) ApplyExtendLevelTime();
}

void ZandrillController::ApplyMagnet() {
    // Cleared on use, so a retry has the magnet only if it is chosen again.
    _isMagnetSelected = false;
    // Showing the magnet is optional and depends on the scene; its effect on the toys is applied
    // either way.
    if (GameRefs() && GameRefs()->MagnetController) GameRefs()->MagnetController->ShowMagnet();
    GetProps()->ApplyMagnet();
    if (_tutorialController && _magnetModel)
        _tutorialController->HideBoostTutorial(LevelBoostType::Magnet, _magnetModel->Placement);
}

void ZandrillController::ApplyExtendLevelTime() {
    // As with the magnet, one choice gives the bonus time once.
    _isExtendedTimeSelected = false;
    GetClock()->GiveBonusTime();
    if (_tutorialController && _extraTimeModel)
        _tutorialController->HideBoostTutorial(LevelBoostType::ExtendTime, _extraTimeModel->Placement);
}

// Passes the win on to the helpers that need it. Each is tested first, because they exist only
// after Initialize.
void ZandrillController::LevelWon() {
    if (_streakUfo) _streakUfo->LevelWon();
    if (_powerBall) _powerBall->LevelWon();
    // The ball is empty: the collectables still in it go with the toys.
    if (_miniLiveOpsPropsController) _miniLiveOpsPropsController->ForceRemoveProps();
}

void ZandrillController::CheckForMiniLiveOpsPropSpawn() {
    const auto* game = PellunKit::Configurations::Configs::GameConfigs.get();
    // With three toys or fewer left, or without a game configuration, nothing is spawned.
    if (!_miniLiveOpsPropsController || !game || GetProps()->RemainingProps() <= 3) return;
    // The current level is 0-based, hence the + 1: with an unlock level of 10, a value of 8
    // returns here and 9 goes on.
    if (EventManager::DoFireGetCurrentLevelEvent() + 1 < game->LiveOpsUnlockLevel) return;
    _miniLiveOpsPropsController->CheckForPropSpawn(CurrentLevelType());
}

void ZandrillController::ApplyUfo(int propsToRemove, eng::Vector3 targetPosition) {
    GetProps()->ApplyUfo(propsToRemove, targetPosition);
}

// Takes the key as a parameter because it runs while _dataModel may still hold the previous level,
// for which LevelKey would name the wrong state.
void ZandrillController::ForceClearGameState(const std::string& key) {
    _levelBoostersController->ForceClearState(key);
    GetProps()->ForceClearState(key);
    GetClock()->ForceClearClockState(key);
    GetTray()->ForceClearTrayState(key);
    GetStars()->ForceResetStarsState(key);
}

// Hides the level without ending it. The generation and the load flags stay as they are, so
// LoadGame can resume it; steps that fall due meanwhile are held by RunStep.
void ZandrillController::UnLoadGame() {
    BaseGameController<ZandrillRefs>::UnLoadGame();
    _isLevelLeft = true;
    GetNode().SetActive(false);
    if (GetTray()) GetTray()->UnloadTray();
}

// StartGame and ResumeGameplay show the banner; PauseGameplay and CompleteGame hide it.
void ZandrillController::ShowBanner() {
    EventManager::DoFireShowAdEvent(PellunKit::Events::AdEventData(Pellun::Casual::Ads::AdType::Banner, "Gameplay",
                                                                   nullptr, Pellun::Casual::Ads::InterstitialType::Menu,
                                                                   true, false, false));
}

void ZandrillController::HideBanner() {
    EventManager::DoFireHideAdEvent(
        PellunKit::Events::AdEventData(Pellun::Casual::Ads::AdType::Banner, "Gameplay", nullptr,
                                       Pellun::Casual::Ads::InterstitialType::Gameplay, false, false, false));
}

}  // namespace Pellun::Casual::Quorrel
