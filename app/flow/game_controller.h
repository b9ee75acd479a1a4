#pragma once
// The composition root and the game flow: builds every long-lived controller once, then takes each level from
// its request to its end: chooses the level record, has its game type's scene bound and the level loaded,
// forwards start, pause and resume, and on completion or failure updates progress and unloads the game type.
// It reacts only to hub events; the game type is driven through its contract.
#include <memory>

#include "app/flow/game_play_controller.h"
#include "app/flow/game_reload_controller.h"
#include "app/flow/game_state_controller.h"
#include "app/flow/tips_controller.h"
#include "app/flow/world_controller.h"
#include "app/levels/level_controller.h"
#include "economy/market/market_controller.h"
#include "economy/offers/special_offer_controller.h"
#include "economy/piggy_bank/piggy_bank_controller.h"
#include "engine/scene/component.h"
#include "kit/config/configs_meta_loader_config.h"
#include "kit/data/meta_level_records.h"
#include "kit/ui/ui_view_controller.h"
#include "level_features/daily_limits/daily_limit_controller.h"
#include "level_features/mini_tray/mini_tray_store_controller.h"
#include "match/power_ball/power_ball_controller.h"
#include "meta/chests/chest_controller.h"
#include "meta/daily_challenge/daily_challenge_controller.h"
#include "meta/daily_challenge/i_daily_challenge.h"
#include "meta/live_ops/mini_live_ops_controller.h"
#include "meta/lives/game_lives_controller.h"
#include "meta/prompts/game_pause_for_offer.h"
#include "meta/prompts/rate_us_controller.h"
#include "meta/streak/streak_controller.h"
#include "services/analytics/analytics_adapter.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/monetization_analytics_controller.h"

namespace PellunKit::Game {

class GameController : public eng::Component, public IDailyChallenge {
  public:
    // Handed over by the reference injector.
    eng::Handle<Gameplay::GamePlayController> GamePlayController;
    eng::Handle<::WorldController> WorldController;
    eng::Handle<UIView::UIViewController> UIViewController;

    // Builds the services that exist from the component's creation.
    void Awake() override;
    // Builds the controllers in order and reads the meta data file.
    void Initialize();
    void OnDestroy() override;

    // The flow's steps, public for the start-up and the tests.
    void PreLoadGame();
    void LoadGame();
    void PostLoadGame();
    void StartGame();
    void GameStepComplete();
    void CompleteGame();
    void FailGame();
    void UnloadGame();
    // The first decision of a run: a level at once, or the home screen.
    void GameLoadingComplete();
    // Plays a daily puzzle's record as a daily-challenge level.
    void StartDailyChallenge(std::shared_ptr<ILevelData> levelData) override;

    LevelType CurrentLevelType() const { return _levelType; }
    ::GameStateController* GameState() const { return _gameStateController.get(); }
    ::LevelController* Levels() const { return _levelController.get(); }
    Pellun::Casual::GameLives::GameLivesController* GameLives() const { return _gameLivesController.get(); }
    Pellun::Casual::Streak::StreakController* Streak() const { return _streakController.get(); }
    ChestController* Chests() const { return _chestController.get(); }
    MiniLiveOpsController* LiveOps() const { return _miniLiveOpsController.get(); }

  private:
    void InitializeEvents();
    void RemoveEvents();
    void LoadSimpleLevel();
    void LoadHomeView();
    // The hub's way home: unloads the level and shows the world first.
    void ReturnHome();
    void LoadGame(LevelType type);
    void LoadNextLevel() { LoadGame(LevelType::Normal); }
    void GameplaySceneLoaded() { LoadGame(); }
    void PauseGame();
    void ResumeGame();
    void StopGame();
    void RestartGame();
    void ShowLevelCompleteScreen();
    void ShowDailyChallengeCompleteScreen();
    void ForceLaunchLevel();
    // The resume screen's rules, on this object.
    Pellun::Casual::Offer::GamePauseForOffer* GamePauseForOffer();
    bool IsHardLevel() { return _simpleLevelData && _simpleLevelData->IsHardLevel(); }
    LevelType GetCurrentLevelType() { return _levelType; }

    LevelType _levelType = LevelType::Normal;
    std::shared_ptr<ILevelData> _levelData;
    std::shared_ptr<ILevelData> _simpleLevelData;

    std::unique_ptr<Pellun::Casual::Streak::StreakController> _streakController;
    std::unique_ptr<Pellun::Casual::Market::MarketController> _marketController;
    std::unique_ptr<Pellun::Casual::Quorrel::MiniTrayStoreController> _miniTrayStoreController;
    std::unique_ptr<Pellun::Casual::Quorrel::PowerBallController> _powerBallController;
    std::unique_ptr<Pellun::Casual::Market::SpecialOfferController> _specialOfferController;
    std::unique_ptr<Pellun::Casual::Market::PiggyBankController> _piggyBankController;
    std::unique_ptr<Pellun::Casual::DailyChallenge::DailyChallengeController> _dailyChallengeController;
    std::unique_ptr<GameReloadController> _gameReloadController;
    std::unique_ptr<::GameStateController> _gameStateController;
    std::unique_ptr<::LevelController> _levelController;
    std::unique_ptr<Pellun::Casual::Quorrel::TipsController> _tipsController;
    std::unique_ptr<Pellun::Casual::Prompts::RateUsController> _rateUsController;
    std::unique_ptr<Pellun::Casual::Quorrel::DailyLimitController> _dailyLimitController;
    std::unique_ptr<Pellun::Casual::GameLives::GameLivesController> _gameLivesController;
    std::unique_ptr<Pellun::Casual::Analytics::MonetizationAnalyticsController> _monetizationAnalyticsController;
    std::unique_ptr<Pellun::Casual::Analytics::AnalyticsController> _analyticsController;
    std::unique_ptr<Pellun::Casual::Analytics::AnalyticsAdapter> _analyticsAdapter;
    std::unique_ptr<ChestController> _chestController;
    std::unique_ptr<MiniLiveOpsController> _miniLiveOpsController;
    Configurations::ConfigsMetaLoaderConfig _metaLoaderConfig;
    bool _initialized = false;
};

}  // namespace PellunKit::Game
