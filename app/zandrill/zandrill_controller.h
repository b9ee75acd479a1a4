#pragma once
// The ball game's controller: the game flow drives it through the game-type contract to load, start, pause,
// resume, complete, fail and unload a level. It builds every level-scoped part once, wires each to the others'
// interfaces, and at each load decides whether a level is new, resumed or replayed, and which saved state
// belongs to it. The level-end flow reaches the parts through it.
#include <functional>
#include <memory>
#include <vector>

#include "app/flow/base_game_controller.h"
#include "app/zandrill/zandrill_flow.h"
#include "app/zandrill/zandrill_flow_controller.h"
#include "engine/render/camera.h"
#include "kit/data/meta_level_records.h"
#include "kit/ui/ui_view_controller.h"
#include "level_features/analytics/level_analytics_controller.h"
#include "level_features/boosters/level_boosters_controller.h"
#include "level_features/boosters/smart_boost_selection.h"
#include "level_features/magnet/magnet_controller.h"
#include "level_features/skip/level_skip.h"
#include "level_features/tutorial/gameplay_tutorial.h"
#include "match/clock/clock_controller.h"
#include "match/difficulty/dynamic_difficulty.h"
#include "match/feedback/camera_controller.h"
#include "match/feedback/heart_beat_controller.h"
#include "match/live_ops/mini_live_ops_props_controller.h"
#include "match/orb/orb_controller.h"
#include "match/packs/props_pack_controller.h"
#include "match/packs/special_pack_controller.h"
#include "match/power_ball/power_ball.h"
#include "match/power_ups/power_ups_controller.h"
#include "match/props/props_controller.h"
#include "match/props/smart_prop_selection.h"
#include "match/stars/stars_controller.h"
#include "match/tray/tray_controller.h"
#include "meta/streak/streak_ufo.h"

namespace Pellun::Casual::Quorrel {

// The ball game's scene references.
class ZandrillRefs : public BaseGameRefs {
  public:
    eng::Handle<Quorrel::PropsController> PropsController;
    eng::Handle<Quorrel::TrayController> TrayController;
    eng::Handle<Quorrel::ClockController> ClockController;
    eng::Handle<Quorrel::OrbController> OrbController;
    eng::Handle<Quorrel::StarsController> StarsController;
    eng::Handle<Quorrel::PropsPackController> PropsPackController;
    eng::Handle<Quorrel::TutorialRefs> TutorialRefs;
    eng::Handle<Quorrel::MagnetController> MagnetController;
    eng::Handle<Quorrel::SmartPropSelection> SmartPropSelection;
    eng::Handle<Quorrel::CameraController> CameraController;
    eng::Handle<Quorrel::PowerUpsRef> PowerUpsRef;
    eng::Handle<eng::Camera> WorldCamera;
    eng::Handle<Quorrel::PowerBallRefs> PowerBallRefs;
    eng::Handle<Quorrel::StreakUfoRefs> StreakUfoRefs;
    eng::Handle<Quorrel::MiniLiveOpsPropRefs> MiniLiveOpsPropRefs;
    ENG_FIELDS(PropsController, TrayController, ClockController, OrbController, StarsController, PropsPackController,
               TutorialRefs, MagnetController, SmartPropSelection, CameraController, PowerUpsRef, WorldCamera,
               PowerBallRefs, StreakUfoRefs, MiniLiveOpsPropRefs)
};

class ZandrillController : public BaseGameController<ZandrillRefs>,
                           public IZandrillFlow,
                           public ILevelBooster,
                           public ILevelSkip,
                           public IPowerUpsHandler,
                           public IPowerUpParentHandler,
                           public IMiniLiveOpsPropParentHandler,
                           public IBombPowerUp,
                           public IRocketPowerUp,
                           public IStreakUfo,
                           public IClockHold {
  public:
    ZandrillController();
    ~ZandrillController() override;

    void LoadGame(ILevelData* dataModel) override;
    void PostLoadGame() override;
    void StartGame() override;
    void PauseGame() override { PauseGameplay(); }
    void ResumeGame() override;
    void CompleteGame() override;
    void FailGame() override;
    void UnLoadGame() override;
    void Initialize() override;

    ClockController* GetClock() override;
    TrayController* GetTray() override;
    StarsController* GetStars() override;
    PropsController* GetProps() override;
    OrbController* GetOrb() override;
    TutorialController* GetTutorial() override { return _tutorialController.get(); }
    HeartBeatController* GetHeartBeat() override { return _heartBeatController.get(); }
    DynamicDifficulty* GetDynamicDifficulty() override { return _dynamicDifficulty.get(); }
    LevelSkip* GetLevelSkip() override { return _levelSkip.get(); }
    PowerUpsController* GetPowerUps() override { return _powerUpsController.get(); }
    PowerBall* GetPowerBall() { return _powerBall.get(); }
    SmartBoostSelection* GetSmartBoostSelection() override { return _smartBoostSelection.get(); }
    Analytics::LevelAnalyticsController* GetLevelAnalytics() override { return _levelAnalyticsController.get(); }
    void LevelWon() override;
    bool IsChallengeLevel() override { return _dataModel && _dataModel->LevelType() == LevelType::DailyChallenge; }
    // After a merge: the live-ops collectables may drop one in while enough toys are left, from the level events
    // unlock at.
    void CheckForMiniLiveOpsPropSpawn() override;
    void ShowBanner() override;
    void HideBanner() override;
    int LevelGeneration() override { return _levelGeneration; }
    void AfterDelay(float seconds, std::function<void()> step) override;
    // ILevelSkip: the level in play is won as if its ball had been emptied; a level not in play ignores it.
    void SkipLevel() override;
    // ILevelBooster: the magnet and the extra time are remembered for the start of the level; the hint, the
    // freeze and the shuffle act at once.
    void AddMagnetToLevel(const LevelBoostModel& model) override;
    void ExtendLevelTime(const LevelBoostModel& model) override;
    void ShowHint(const LevelBoostModel& model) override;
    void FreezeLevelTime(const LevelBoostModel& model) override;
    void Shuffle(const LevelBoostModel& model) override;
    // IPowerUpsHandler: a power-up's effect on the running level.
    void ApplyDiscoBall(int powerValue) override;
    void ApplyBomb(int powerValue) override;
    void ApplyRocket(int powerValue) override;
    void ApplyStarsMultiplier(int powerValue) override;
    void ApplyBurstStars(int starsToBurst, eng::Vector3 position) override;
    void ApplyPropeller(int powerValue) override;
    void PowerUpCompelete() override {}
    // The power-ups and the live-ops collectables sit among the toys, in the ball's physics.
    eng::Node* GetParentTransform() const override;
    // Where the bomb and the rocket land on the tray.
    eng::Vector3 BombDropPosition() override;
    eng::Vector3 RocketDropPosition() override;
    // IStreakUfo: the UFO takes whole kinds out of the ball.
    void ApplyUfo(int propsToRemove, eng::Vector3 targetPosition) override;
    StreakUfo* GetStreakUfo() { return _streakUfo.get(); }
    MiniLiveOpsPropsController* GetMiniLiveOpsProps() { return _miniLiveOpsPropsController.get(); }
    // IClockHold: an in-level booster tutorial's overlay, or a screen that stops the level (the booster info, the
    // mini-tray offer, the premium-prop offer, the pause screen), still stands.
    bool IsClockHeld() override;

    ZandrillFlowController* Flow() const { return _zandrillFlowController.get(); }
    // The record being played: a copy of the level list's row, so that adjusting it changes nothing there.
    ZandrillRecord* LevelData() const { return _dataModel.get(); }
    bool IsAlreadyLoaded() const { return _isAlreadyLoaded; }
    // Whether the level waits for the pre-level screen's play button before it starts.
    bool IsWaitingForBoosters() const { return _boosterStart != nullptr; }

  protected:
    void RegisterEvents() override;
    void UnregisterEvents() override;

  private:
    void LoadChallengeLevelState(ILevelData* record);
    // Ends what the last level left: its report, its analytics attempt unless `keepSavedAttempt`, its toys.
    void LoadLevelOfNewType(bool keepSavedAttempt = false);
    void ResumeLevel();
    void ReloadLevel(bool tutorialActive);
    void SetGameplayHeader(bool tutorialActive);
    void LoadNewLevel(bool tutorialActive);
    void StartNewGame();
    void ReloadGame();
    void StartNewGameStep();
    void ReloadGameStep();
    // The pre-level screen's play: the level starts, and its selection is recorded as done.
    void LevelBoostSelectionComplete();
    void ClearLevelState();
    void ForceClearGameState(const std::string& key);
    void PauseGameplay();
    // Back from the background: the level goes on unless a screen holds it.
    void ReturnFromBackground();
    void ResumeGameplay();
    // Something that stopped the clock went: a resume it held back runs once nothing else holds the level.
    void ClockResumeRequested();
    void ApplicationWillQuit();
    // The stars and the seconds of the level in play, for the report of its abandonment.
    void ReportLevelAbandoned();
    // The start step applies what the pre-level screen chose: the magnet first, then the extra time.
    void ApplyLevelBoost();
    void ApplyMagnet();
    void ApplyExtendLevelTime();
    // The start step's power-ups, then what else joins them at the level's start, then the power ball.
    void LoadPowerUps();
    void GameReloadComplete();
    LevelType CurrentLevelType() const { return _dataModel ? _dataModel->LevelType() : LevelType::Normal; }
    bool IsNormalLevel() const { return CurrentLevelType() == LevelType::Normal; }
    bool IsChallengeAnswer() { return IsChallengeLevel(); }
    std::string LevelKey() const;
    bool IsTutorialActive() const;
    void AfterDelay(float seconds, void (ZandrillController::*step)());
    void RunStep(int generation, const std::function<void()>& step);
    // A new load, attempt or end: the steps scheduled until now belong to a level that is gone.
    void NextGeneration();

    std::shared_ptr<ZandrillRecord> _dataModel;
    bool _isAlreadyLoaded = false;
    bool _islevelReload = false;
    bool _islevelRestartedFromPause = false;
    bool _isFirstLaunch = true;
    int _lastChallengeId = -1;
    LevelType _lastLoadedLevelType = LevelType::Normal;
    int _levelGeneration = 0;
    // The level in progress was left for the menus: its delayed steps wait here until it is resumed.
    bool _isLevelLeft = false;
    std::vector<std::function<void()>> _heldSteps;
    // The start step scheduled for the level and not run yet.
    void (ZandrillController::*_pendingStart)() = nullptr;
    // The start that waits for the pre-level screen's play button (a new level's or a retry's).
    void (ZandrillController::*_boosterStart)() = nullptr;
    std::unique_ptr<ZandrillFlowController> _zandrillFlowController;
    std::unique_ptr<SpecialPackController> _specialPackController;
    std::unique_ptr<HeartBeatController> _heartBeatController;
    std::unique_ptr<DynamicDifficulty> _dynamicDifficulty;
    std::unique_ptr<TutorialController> _tutorialController;
    std::unique_ptr<LevelSkip> _levelSkip;
    std::unique_ptr<Analytics::LevelAnalyticsController> _levelAnalyticsController;
    std::unique_ptr<SmartBoostSelection> _smartBoostSelection;
    std::unique_ptr<LevelBoostersController> _levelBoostersController;
    std::unique_ptr<PowerUpsController> _powerUpsController;
    std::unique_ptr<PowerBall> _powerBall;
    std::unique_ptr<StreakUfo> _streakUfo;
    std::unique_ptr<MiniLiveOpsPropsController> _miniLiveOpsPropsController;
    bool _isMagnetSelected = false;
    bool _isExtendedTimeSelected = false;
    // A resume of the level's play came while something still held it, and waits for that to go.
    bool _isResumeHeld = false;
    // The root screen manager, found on first need: which screens stand over the level.
    eng::Handle<PellunKit::UIView::UIViewController> _screens;
    const LevelBoostModel* _magnetModel = nullptr;
    const LevelBoostModel* _extraTimeModel = nullptr;
    bool _initialized = false;
};

}  // namespace Pellun::Casual::Quorrel
