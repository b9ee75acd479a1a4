/*
 * Answers hub events to carry a level from request to end, keeping its type in _levelType and its
 * record in _levelData between steps. A request passes through the LoadGame that takes a type to
 * PreLoadGame, which settles the record and asks for the game type's scene to be bound; the
 * scene-loaded event then comes back to the LoadGame without arguments, which hands the record
 * over. Completion and failure update the saved state and the other controllers before the way
 * leads home or to another level. Initialize must run first, since it builds the controllers these
 * steps rely on.
 */
#include "app/flow/game_controller.h"

#include "app/flow/log_system.h"
#include "economy/cash/owed_cash.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/data/meta_loader.h"
#include "kit/events/event_manager.h"
#include "kit/util/utility.h"
#include "level_features/stars_multiplier/owed_stars.h"

namespace PellunKit::Game {

using Events::Bind;
using Log::LogSystem;
using Log::LogType;
using UIView::Views;

void GameController::Awake() {
    _dailyLimitController = std::make_unique<Pellun::Casual::Quorrel::DailyLimitController>();
    _monetizationAnalyticsController = std::make_unique<Pellun::Casual::Analytics::MonetizationAnalyticsController>();
}

// The flag is set before any work, so a repeated or nested call returns at once and nothing is
// subscribed or built twice. Flow events must wait until this returns, as the handlers are
// subscribed before their controllers exist.
void GameController::Initialize() {
    if (_initialized) return;
    _initialized = true;
    InitializeEvents();
    Utility::Initialize();
    // Coins given in an earlier run whose count-up never ended are paid now, before any counter shows them.
    Pellun::Casual::Cash::OwedCash::SettleAll();
    // So are the stars of a level won in an earlier run whose level-complete screen was left unclaimed.
    Pellun::Casual::Quorrel::OwedStars::SettleAll();
    _streakController = std::make_unique<Pellun::Casual::Streak::StreakController>();
    if (auto* resume = GamePauseForOffer()) resume->Initialize();
    // The grant path comes before the owners of the goods it gives.
    _marketController = std::make_unique<Pellun::Casual::Market::MarketController>();
    _miniTrayStoreController = std::make_unique<Pellun::Casual::Quorrel::MiniTrayStoreController>(*this);
    _powerBallController = std::make_unique<Pellun::Casual::Quorrel::PowerBallController>(*this);
    _piggyBankController = std::make_unique<Pellun::Casual::Market::PiggyBankController>(*this);
    _specialOfferController = std::make_unique<Pellun::Casual::Market::SpecialOfferController>(*this);
    // Before the data file is read, which hands it its rows.
    _dailyChallengeController = std::make_unique<Pellun::Casual::DailyChallenge::DailyChallengeController>(*this);
    _gameReloadController = std::make_unique<GameReloadController>();
    _gameStateController = std::make_unique<::GameStateController>();
    _gameLivesController = std::make_unique<Pellun::Casual::GameLives::GameLivesController>(*this);
    _analyticsController = std::make_unique<Pellun::Casual::Analytics::AnalyticsController>();
    // The adapter takes a reference to the analytics controller, so it is built after it and
    // released before it in OnDestroy.
    _analyticsAdapter = std::make_unique<Pellun::Casual::Analytics::AnalyticsAdapter>(*_analyticsController);
    _levelController = std::make_unique<::LevelController>();
    _chestController = std::make_unique<ChestController>();
    _tipsController = std::make_unique<Pellun::Casual::Quorrel::TipsController>();
    _rateUsController = std::make_unique<Pellun::Casual::Prompts::RateUsController>();
    _miniLiveOpsController = std::make_unique<MiniLiveOpsController>(*this);
    if (UIViewController) UIViewController->Show({});
    if (WorldController) WorldController->Initialize();
    // The file's rows reach their owners through the hub, so every owner of a table exists by now.
    DataLoader::MetaLoader::SetConfig(&_metaLoaderConfig);
    DataLoader::MetaLoader::LoadData();
    _miniLiveOpsController->Initialize();
    eng::tween::SetCapacity(500, 50);
}

// Hub handlers are removed before the controllers they use go, so that no event reaches a handler
// whose controller is already released. The controllers then go roughly in the reverse of their
// build order.
void GameController::OnDestroy() {
    _dailyLimitController.reset();
    _monetizationAnalyticsController.reset();
    if (!_initialized) return;
    RemoveEvents();
    // The loader was given the address of a member of this object, so it must let go before that
    // member dies.
    DataLoader::MetaLoader::SetConfig(nullptr);
    _miniLiveOpsController.reset();
    _rateUsController.reset();
    _tipsController.reset();
    _chestController.reset();
    _levelController.reset();
    _analyticsAdapter.reset();
    _analyticsController.reset();
    _gameLivesController.reset();
    _gameStateController.reset();
    _gameReloadController.reset();
    _dailyChallengeController.reset();
    _piggyBankController.reset();
    _miniTrayStoreController.reset();
    _specialOfferController.reset();
    _powerBallController.reset();
    _marketController.reset();
    _streakController.reset();
}

void GameController::InitializeEvents() {
    EventManager::OnIsHardLevel += Bind(this, &GameController::IsHardLevel);
    EventManager::OnLoadHomeView += Bind(this, &GameController::ReturnHome);
    EventManager::OnLoadGame += Bind(this, static_cast<void (GameController::*)(LevelType)>(&GameController::LoadGame));
    EventManager::OnStartGame += Bind(this, &GameController::StartGame);
    EventManager::OnPauseGame += Bind(this, &GameController::PauseGame);
    EventManager::OnResumeGame += Bind(this, &GameController::ResumeGame);
    EventManager::OnStopGame += Bind(this, &GameController::StopGame);
    EventManager::OnFailGame += Bind(this, &GameController::FailGame);
    EventManager::OnCompleteGame += Bind(this, &GameController::CompleteGame);
    EventManager::OnGameLoadingComplete += Bind(this, &GameController::GameLoadingComplete);
    EventManager::OnGameplaySceneLoaded += Bind(this, &GameController::GameplaySceneLoaded);
    EventManager::OnRestartGame += Bind(this, &GameController::RestartGame);
    // A retry enters here without passing LoadGame, so _levelType stands and a lost daily
    // challenge is played again from the same _levelData.
    EventManager::OnPreLoadGame += Bind(this, &GameController::PreLoadGame);
    EventManager::OnGetCurrentLevelType += Bind(this, &GameController::GetCurrentLevelType);
    EventManager::OnLoadNextLevel += Bind(this, &GameController::LoadNextLevel);
}

void GameController::RemoveEvents() {
    EventManager::OnIsHardLevel -= Bind(this, &GameController::IsHardLevel);
    EventManager::OnLoadHomeView -= Bind(this, &GameController::ReturnHome);
    EventManager::OnLoadGame -= Bind(this, static_cast<void (GameController::*)(LevelType)>(&GameController::LoadGame));
    EventManager::OnStartGame -= Bind(this, &GameController::StartGame);
    EventManager::OnPauseGame -= Bind(this, &GameController::PauseGame);
    EventManager::OnResumeGame -= Bind(this, &GameController::ResumeGame);
    EventManager::OnStopGame -= Bind(this, &GameController::StopGame);
    EventManager::OnFailGame -= Bind(this, &GameController::FailGame);
    EventManager::OnCompleteGame -= Bind(this, &GameController::CompleteGame);
    EventManager::OnGameLoadingComplete -= Bind(this, &GameController::GameLoadingComplete);
    EventManager::OnGameplaySceneLoaded -= Bind(this, &GameController::GameplaySceneLoaded);
    EventManager::OnRestartGame -= Bind(this, &GameController::RestartGame);
    EventManager::OnPreLoadGame -= Bind(this, &GameController::PreLoadGame);
    EventManager::OnGetCurrentLevelType -= Bind(this, &GameController::GetCurrentLevelType);
    EventManager::OnLoadNextLevel -= Bind(this, &GameController::LoadNextLevel);
}

void GameController::GameLoadingComplete() {
    // The first-launch test runs first; when it answers true the saved flag is not consulted.
    auto* resume = GamePauseForOffer();
    // PreLoadGame saves the flag for a normal level, and completing or failing that level clears
    // it, so a run cut off mid-level makes the next launch go straight into a level. IsFirstLaunch
    // uses up its answer, so it must be asked just once here.
    if (_gameStateController->IsFirstLaunch() || _gameStateController->GetGameAlreadyLoaded()) {
        if (resume) resume->SetPauseLevelOffer();
        ForceLaunchLevel();
        return;
    }
    if (resume) resume->HideOffer();
    LoadHomeView();
    _specialOfferController->ShowSpecialOfferOnLaunch();
}

Pellun::Casual::Offer::GamePauseForOffer* GameController::GamePauseForOffer() {
    return GetNode().GetComponent<Pellun::Casual::Offer::GamePauseForOffer>();
}

void GameController::ForceLaunchLevel() {
    EventManager::DoFireGetGameToAssignEvent(0);
    EventManager::DoFireHideViewEvent();
    LoadGame(LevelType::Normal);
}

// The record must be in place before LoadGame, since PreLoadGame looks one up only for normal
// levels. _simpleLevelData is left alone, so IsHardLevel goes on answering for the last normal
// level read.
void GameController::StartDailyChallenge(std::shared_ptr<ILevelData> levelData) {
    _levelData = std::move(levelData);
    EventManager::DoFireHideViewEvent();
    LoadGame(LevelType::DailyChallenge);
}

void GameController::LoadSimpleLevel() {
    LevelDataModel row = _levelController->GetCurrentGame();
    int level = EventManager::DoFireGetGameLevelEvent(row.GameType);
    GameLevelDataModel record = EventManager::DoFireGetGameLevelDataEvent(GameDataContainer(row.GameType, level));
    _levelData = _simpleLevelData = record.Data;
}

void GameController::LoadHomeView() {
    LogSystem::Log(LogType::Log, "LoadHomeView");
    // Read before the menu opens, so IsHardLevel already answers for the coming level. After a
    // lost challenge the type is still DailyChallenge: the record is left as it is and the menu is
    // given that type.
    if (_levelType == LevelType::Normal) LoadSimpleLevel();
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameMenu, _levelType));
    // After the home screen, whose main panel holds the chest widgets; an opening left unclaimed comes back here.
    _chestController->SetChestView();
    _miniLiveOpsController->LoadMiniLiveOps();
}

void GameController::ReturnHome() {
    // Whoever sends the player home (a failed level, a level-end screen), the level is left as the pause
    // screen's home leaves it: unloaded, with the world behind the menus shown again.
    if (WorldController) WorldController->ShowWorld();
    UnloadGame();
    LoadHomeView();
}

// The type is set first because PreLoadGame chooses by it. With a scene already bound, the
// scene-loaded event is fired from inside PreLoadGame, before the live ops are unloaded.
void GameController::LoadGame(LevelType type) {
    _levelType = type;
    PreLoadGame();
    _miniLiveOpsController->UnLoadMiniLiveOps();
}

void GameController::PreLoadGame() {
    LogSystem::Log(LogType::Log, "PreLoadGame");
    // The slot won by video stays only for the normal level it was won in.
    _miniTrayStoreController->UpdateLevelType(_levelType);
    _powerBallController->Load(_levelType);
    if (_levelType == LevelType::Normal) {
        LoadSimpleLevel();
        _gameStateController->GameLoaded();
    }
    // Without a record no scene is asked for and no scene-loaded event follows, so the flow stops
    // here.
    if (!_levelData) {
        LogSystem::Log(LogType::Error, "no level record to play");
        return;
    }
    if (GamePlayController) GamePlayController->PreLoadGame(_levelData->GameType());
}

void GameController::LoadGame() {
    LogSystem::Log(LogType::Log, "LoadGame");
    // The game type gets a plain pointer; _levelData holds the record until LoadSimpleLevel or
    // StartDailyChallenge replaces it.
    if (GamePlayController) GamePlayController->LoadGame(_levelData.get());
    PostLoadGame();
    if (WorldController) WorldController->HideWorld();
}

void GameController::PostLoadGame() {
    LogSystem::Log(LogType::Log, "PostLoadGame");
    if (GamePlayController) GamePlayController->PostLoadGame();
}

void GameController::StartGame() {
    LogSystem::Log(LogType::Log, "StartGame");
    if (GamePlayController) GamePlayController->StartGame();
}

void GameController::PauseGame() {
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::LevelPause));
    LogSystem::Log(LogType::Log, "PauseGame");
    if (GamePlayController) GamePlayController->PauseGame();
}

void GameController::ResumeGame() {
    EventManager::DoFireHideViewEvent();
    LogSystem::Log(LogType::Log, "ResumeGame");
    if (GamePlayController) GamePlayController->ResumeGame();
}

void GameController::GameStepComplete() { LogSystem::Log(LogType::Log, "GameStepComplete"); }

void GameController::StopGame() {
    if (WorldController) WorldController->ShowWorld();
    UnloadGame();
    // Must come before LoadHomeView, or the menu it opens would be closed as well. ReturnHome
    // closes no screens, leaving that to whoever sent the player home.
    EventManager::DoFireHideAllViewsEvent();
    LoadHomeView();
}

void GameController::UnloadGame() {
    LogSystem::Log(LogType::Log, "UnloadGame");
    if (GamePlayController) GamePlayController->UnLoadGame();
}

// The game type hears of the win at once, but the end screen waits for the delay; for a normal
// level, the bookkeeping below the delayed call runs without waiting for it.
void GameController::CompleteGame() {
    LogSystem::Log(LogType::Log, "CompleteGame");
    if (GamePlayController) GamePlayController->CompleteGame();
    const float delay = Configurations::Configs::ViewConfigs->LevelEndScreenDelay;
    // The callbacks hold a handle rather than a bare pointer, so they do nothing if the controller
    // is destroyed during the delay.
    auto self = eng::Handle<GameController>(this);
    if (_levelType == LevelType::DailyChallenge) {
        _dailyChallengeController->ChallengeCompleted();
        eng::tween::DelayedCall(
            delay * 1.2f,
            [self] {
                if (self) self->ShowDailyChallengeCompleteScreen();
            },
            true);
        // Leaves before the normal-level bookkeeping, so a challenge changes no level progress,
        // streak, tray slot, power ball or revive flag here.
        return;
    }
    // Cleared now rather than with the screen, so closing the game during the delay does not send
    // the next launch back into a level.
    _gameStateController->GameUnLoaded();
    eng::tween::DelayedCall(
        delay,
        [self] {
            if (self) self->ShowLevelCompleteScreen();
        },
        true);
    EventManager::DoFireUpdateLevelProgressEvent();
    _streakController->LevelWon();
    _miniTrayStoreController->ResetMiniTrayPurchase();
    _powerBallController->ResetPowerBall();
    _gameStateController->ResetRvWatchedState();
}

void GameController::ShowLevelCompleteScreen() {
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::LevelComplete));
    // The screen is shown before the level controller is asked to drop the game, so the show event
    // goes out ahead of that removal.
    _levelController->RemoveLastGame();
    if (WorldController) WorldController->ShowWorld();
    UnloadGame();
}

void GameController::ShowDailyChallengeCompleteScreen() {
    EventManager::DoFireHideAllViewsEvent();
    EventManager::DoFireShowViewEvent(UIViewDataModel(Views::DailyChallengeComplete));
    if (WorldController) WorldController->ShowWorld();
    UnloadGame();
    // Reset last, so the show event and the unloading still see a challenge; a later LoadHomeView
    // then reads the normal level's record again.
    _levelType = LevelType::Normal;
}

void GameController::FailGame() {
    LogSystem::Log(LogType::Log, "FailGame");
    EventManager::DoFireConsumeGameLifeEvent();
    if (_levelType == LevelType::Normal) {
        _streakController->LevelLost();
        // A retry sets the flag again in PreLoadGame; without one, the next launch opens the home
        // screen.
        _gameStateController->GameUnLoaded();
    }
    if (GamePlayController) GamePlayController->FailGame();
    // After the game type has put the lost row away, so no prop is left in a slot that goes.
    if (_levelType == LevelType::Normal) {
        _miniTrayStoreController->ResetMiniTrayPurchase();
        _powerBallController->ResetPowerBall();
    } else if (_levelType == LevelType::DailyChallenge) {
        _dailyChallengeController->ChallengeFailed();
    }
}

// Counts as a loss for lives and streak, but the game type is not told of a failure. The resets
// come before PreLoadGame, which loads the power ball afresh and may go straight on to loading the
// level.
void GameController::RestartGame() {
    EventManager::DoFireConsumeGameLifeEvent();
    if (_levelType == LevelType::Normal) {
        _streakController->LevelLost();
        _miniTrayStoreController->ResetMiniTrayPurchase();
        _powerBallController->ResetPowerBall();
    }
    PreLoadGame();
}

}  // namespace PellunKit::Game
