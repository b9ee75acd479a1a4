#pragma once
// The event hub. Features never call each other across feature lines: they fire notifications, ask queries, and
// subscribe to or answer them through the fields below. Each field is an observable created once with its kind;
// each has one firing operation that every firer and asker uses:
//
//   EventManager::OnShowView += Bind(this, &UIViewController::ShowView);
//   EventManager::DoFireShowViewEvent(UIViewDataModel(Views::Settings));
//   int level = EventManager::DoFireGetCurrentLevelEvent();  // 0 while nobody answers
//
// A query answers its type's default while nobody answers it. The hub holds no state of its own and never
// queues: every fire runs all listeners before its firing operation returns.
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/time/date.h"
#include "kit/events/ad_events.h"
#include "kit/events/event_records.h"
#include "kit/events/observable.h"
#include "kit/game/currency_type.h"
#include "kit/game/level_records.h"
#include "kit/game/level_types.h"
#include "kit/game/meta_records.h"
#include "kit/game/view_records.h"
#include "kit/ui/views.h"

namespace PellunKit::Events::detail {
// Every hub field in declaration order, for ClearAllListeners.
std::vector<Observable<>*>& HubFields();

// An observable that lists itself among the hub's fields for as long as it exists.
template <class... Ts>
class HubField : public Observable<Ts...> {
  public:
    explicit HubField(ObserverType type) : Observable<Ts...>(type) { HubFields().push_back(this); }
    ~HubField() override { std::erase(HubFields(), static_cast<Observable<>*>(this)); }
};
}  // namespace PellunKit::Events::detail

// A plain notification and its firing operation.
#define HUB_EVENT(Name, DoFire)                                                                         \
    static inline PellunKit::Events::detail::HubField<> Name{PellunKit::Events::ObserverType::Default}; \
    static void DoFire() { Name.Fire(); }
// A notification carrying a T.
#define HUB_PARAM(Name, DoFire, T, param)                                                                  \
    static inline PellunKit::Events::detail::HubField<T> Name{PellunKit::Events::ObserverType::Parameter}; \
    static void DoFire(T param) { Name.Fire(std::move(param)); }
// A query answering a T.
#define HUB_QUERY(Name, DoFire, T)                                                                        \
    static inline PellunKit::Events::detail::HubField<T> Name{PellunKit::Events::ObserverType::Callback}; \
    static T DoFire() { return Name.Fire(); }
// A query taking a P and answering an R.
#define HUB_ASK(Name, DoFire, P, R, param)                        \
    static inline PellunKit::Events::detail::HubField<P, R> Name{ \
        PellunKit::Events::ObserverType::CallbackAndParameter};   \
    static R DoFire(P param) { return Name.Fire(std::move(param)); }
// A query taking a P that defaults to `byDefault`.
#define HUB_ASK_OR(Name, DoFire, P, R, param, byDefault)          \
    static inline PellunKit::Events::detail::HubField<P, R> Name{ \
        PellunKit::Events::ObserverType::CallbackAndParameter};   \
    static R DoFire(P param = byDefault) { return Name.Fire(std::move(param)); }

class EventManager {
  public:
    EventManager() = delete;

    // Empties the listeners and answerers of every field; an error on one field is logged and the rest still
    // cleared. The fields themselves stay.
    static void ClearAllListeners();

    // The fields in catalogue order, each with its firing operation. DoFireHideViewEvent() fires OnHideView (the
    // most recent screen), DoFireHideViewEvent(Views) fires OnHideViewWithId.
    // Application lifecycle
    HUB_EVENT(OnApplicationPause, DoFireApplicationPauseEvent)
    HUB_EVENT(OnApplicationWillPause, DoFireApplicationWillPauseEvent)
    HUB_EVENT(OnApplicationResume, DoFireApplicationResumeEvent)
    HUB_EVENT(OnApplicationWillQuit, DoFireApplicationWillQuitEvent)
    // Currency
    HUB_PARAM(OnUpdateCurrency, DoFireUpdateCurrencyEvent, PellunKit::Currency::Currency, currency)
    HUB_PARAM(OnCurrencyDeducted, DoFireCurrencyDeductedEvent, CurrencyDeductionData, data)
    // Game flow
    HUB_EVENT(OnSaveProgress, DoFireSaveProgressEvent)
    HUB_EVENT(OnLoadHomeView, DoFireLoadHomeViewEvent)
    HUB_EVENT(OnLoadNextLevel, DoFireLoadNextLevelEvent)
    HUB_EVENT(OnPreLoadGame, DoFirePreLoadGameEvent)
    HUB_PARAM(OnLoadGame, DoFireLoadGameEvent, LevelType, type)
    HUB_EVENT(OnStartGame, DoFireStartGameEvent)
    HUB_EVENT(OnPauseGame, DoFirePauseGameEvent)
    HUB_EVENT(OnResumeGame, DoFireResumeGameEvent)
    HUB_EVENT(OnStopGame, DoFireStopGameEvent)
    HUB_EVENT(OnFailGame, DoFireFailGameEvent)
    HUB_EVENT(OnCompleteGame, DoFireGameCompleteEvent)
    HUB_EVENT(OnSkipGame, DoFireGameSkipEvent)
    HUB_EVENT(OnRestartGame, DoFireRestartGameEvent)
    HUB_EVENT(OnGameplaySceneLoaded, DoFireGameplaySceneLoadedEvent)
    HUB_EVENT(OnForceReloadGame, DoFireForceReloadGameEvent)
    HUB_EVENT(OnUpdateLevelProgress, DoFireUpdateLevelProgressEvent)
    HUB_EVENT(OnGameLoadingComplete, DoFireGameLoadingCompleteEvent)
    HUB_EVENT(OnClearLevelState, DoFireClearLevelStateEvent)
    // Level data
    HUB_PARAM(OnAddLevelData, DoFireAddLevelDataEvent, LevelDataModel, data)
    HUB_PARAM(OnAddGameLevelData, DoFireAddGameLevelDataEvent, GameLevelDataModel, data)
    HUB_PARAM(OnSetVipGameInteval, DoFireSetVipGameIntevalEvent, int, interval)
    HUB_PARAM(OnLevelCompleteChangeBgColor, DoFireChangeLevelCompleteBgColorEvent, eng::Color, color)
    HUB_PARAM(OnGameLevelCompleted, DoFireGameLevelCompletedEvent, int, level)
    // Screens and menus
    HUB_PARAM(OnShowView, DoFireShowViewEvent, UIViewDataModel, data)
    HUB_EVENT(OnHideView, DoFireHideViewEvent)
    HUB_PARAM(OnHideViewWithId, DoFireHideViewEvent, PellunKit::UIView::Views, id)
    HUB_EVENT(OnHideAllViews, DoFireHideAllViewsEvent)
    HUB_EVENT(OnPlayConfetti, DoFirePlayConfettiEvent)
    HUB_PARAM(OnShowFloater, DoFireShowFloaterEvent, FloaterText, data)
    HUB_EVENT(OnHideLiveOpsView, DoFireHideLiveOpsViewEvent)
    HUB_EVENT(OnShowMainMenu, DoFireShowMainMenuEvent)
    HUB_EVENT(OnTweenStartButton, DoFireTweenStartButtonEvent)
    HUB_PARAM(OnSetPlayButtonStatus, DoFireSetPlayButtonStatusEvent, bool, status)
    HUB_PARAM(OnShowGameMenuView, DoFireShowGameMenuViewEvent, int, index)
    HUB_EVENT(OnScrollSnap, DoFireScrollSnapEvent)
    HUB_PARAM(OnLoadPremiumPropMenuObject, DoFireLoadPremiumPropMenuObjectEvent, PremiumPropMenuObjectData, data)
    HUB_EVENT(OnUnLoadPremiumPropMenuObject, DoFireUnLoadPremiumPropMenuObjectEvent)
    // In-level play
    HUB_PARAM(SetGameplayInputBlocker, DoFireSetGameplayInputBlockerEvent, bool, isActive)
    HUB_PARAM(SetGameplayHeaderPosition, DoFireSetGameplayHeaderPositionEvent, bool, moveIn)
    HUB_PARAM(OnSetGameplayHeader, DoFireSetGameplayHeaderEvent, GameplayHeaderEventData, data)
    HUB_EVENT(OnPauseGameplay, DoFirePauseGameplayEvent)
    HUB_EVENT(OnResumeGameplay, DoFireResumeGameplayEvent)
    HUB_PARAM(OnFreezeStateChanged, DoFireFreezeStateChangedEvent, bool, state)
    HUB_EVENT(OnPauseClock, DoFirePauseClockEvent)
    HUB_EVENT(OnResumeClock, DoFireResumeClockEvent)
    HUB_EVENT(OnPauseOrbMovement, DoFirePauseOrbMovementEvent)
    HUB_EVENT(OnResumeOrbMovement, DoFireResumeOrbMovementEvent)
    // Level attempts and revive videos
    HUB_PARAM(OnLevelAttempt, DoFireOnLevelAttemptEvent, LevelFailState, failState)
    HUB_EVENT(OnClearLevelAttempts, DoFireOnClearLevelAttemptsEvent)
    HUB_EVENT(OnOutOfTimeRvWatched, DoFireOutOfTimeRvWatchedEvent)
    HUB_EVENT(OnOutOfSlotsRvWatched, DoFireOutOfSlotsRvWatchedEvent)
    // Ads
    HUB_EVENT(OnLoadBannerAd, DoFireOnLoadBannerAdEvent)
    HUB_PARAM(OnHideAd, DoFireHideAdEvent, PellunKit::Events::AdEventData, data)
    HUB_PARAM(OnBannerAdStateUpdated, DoFireBannerAdStateUpdatedEvent, bool, isShown)
    HUB_EVENT(OnInterstitialClosed, DoFireInterstitialClosedEvent)
    HUB_PARAM(OnInterstitialShown, DoFireInterstitialShownEvent, PellunKit::Events::AdPlacementEventData, data)
    HUB_PARAM(OnAdShown, DoFireAdShownEvent, PellunKit::Events::AdShownEventData, data)
    HUB_PARAM(OnRewardedVideoAdShown, DoFireRewardedVideoAdShownEvent, PellunKit::Events::RVShownEventData, data)
    HUB_EVENT(OnAdNotAvailable, DoFireAdNotAvailableEvent)
    HUB_EVENT(OnResetInGameInterTime, DoFireResetInGameInterTimeEvent)
    HUB_EVENT(OnRemoveAdsPurchased, DoFireRemoveAdsPurchasedEvent)
    HUB_EVENT(CanShowRemoveAdsOffer, DoFireCanShowRemoveAdsOfferEvent)
    HUB_PARAM(OnRewardedVideoViewOpen, DoFireRewardedVideoViewOpenEvent, PellunKit::Events::AdPlacementEventData, data)
    HUB_PARAM(OnShowRewardedAdUI, DoFireShowRewardedAdUIEvent, PellunKit::Events::AdPlacementEventData, data)
    HUB_PARAM(OnNoAdsOfferAvailed, DoFireNoAdsOfferAvailedEvent, PellunKit::Events::AdPlacementEventData, data)
    // Analytics
    HUB_PARAM(OnLevelStartAnalytics, DoFireLevelStartAnalyticsEvent, AnalyticsDataModel, data)
    HUB_PARAM(OnLevelFailAnalytics, DoFireLevelFailAnalyticsEvent, AnalyticsDataModel, data)
    HUB_PARAM(OnLevelCompleteAnalytics, DoFireLevelCompleteAnalyticsEvent, AnalyticsDataModel, data)
    HUB_PARAM(OnLevelAbandonedAnalytics, DoFireLevelAbandonedAnalyticsEvent, AnalyticsDataModel, data)
    HUB_PARAM(OnAdShownAnalytics, DoFireAdShownAnalyticsEvent, AnalyticsDataModel, data)
    HUB_PARAM(OnInAppPurchasedAnalytics, DoFireInAppPurchasedAnalyticsEvent, AnalyticsDataModel, data)
    // Boosters
    HUB_PARAM(BuyLevelBoost, DoFireBuyLevelBoostEvent, PellunKit::Events::LevelBoostPurchaseEventData, data)
    HUB_EVENT(UpdateLevelBoostsView, DoFireUpdateLevelBoostsViewEvent)
    HUB_EVENT(OnLevelBoostViewClosed, DoFireLevelBoostViewClosedEvent)
    HUB_EVENT(OnLevelBoostPurchasedOnRV, DoFireLevelBoostPurchasedOnRVEvent)
    HUB_EVENT(OnShowBoostInfoView, DoFireShowBoostInfoViewEvent)
    HUB_PARAM(OnMoveGameplayBoosts, DoFireMoveGameplayBoostsEvent, bool, moveIn)
    HUB_PARAM(OnBoostMarketClosed, DoFireBoostMarketClosedEvent, bool, isPurchased)
    HUB_PARAM(OnLevelBoostPurchase, DoFireLevelBoostPurchaseEvent, LevelBoostType, boostType)
    HUB_EVENT(OnAddRewardedBoosters, DoFireAddRewardedBoostersEvent)
    HUB_PARAM(OnAnimateBoost, DoFireAnimateBoostEvent, BoosterAnimationModel, data)
    HUB_PARAM(OnAnimateGameMenuBoost, DoFireAnimateGameMenuBoostEvent, BoostRewardAnimationModel, data)
    // Daily challenge and daily limits
    HUB_PARAM(OnAddDailyChallengeData, DoFireAddDailyChallengeDataEvent,
              Pellun::Casual::DailyChallenge::DailyChallengeDataModel, data)
    HUB_PARAM(OnAddDailyChallengeRewardData, DoFireAddDailyChallengeRewardDataEvent, DailyChallengeRewardData, data)
    HUB_EVENT(OnStartTodaysChallenge, DoFireStartTodaysChallengeEvent)
    HUB_EVENT(OnShowDailyChallengeRewardView, DoFireShowDailyChallengeRewardViewEvent)
    HUB_PARAM(OnConsumeLimitedItem, DoFireConsumeLimitedItemEvent, PellunKit::Events::DailyLimitEventData, data)
    // Lives
    HUB_EVENT(ConsumeGameLife, DoFireConsumeGameLifeEvent)
    HUB_PARAM(OnAddLives, DoFireAddLivesEvent, int, count)
    HUB_EVENT(PurchaseRefillLives, DoFirePurchaseRefillLivesEvent)
    HUB_EVENT(HandleCanRefill, DoFireHandleCanRefillEvent)
    HUB_PARAM(HandleGiveUpLife, DoFireHandleGiveUpLifeEvent, PellunKit::Events::ActionEventData, data)
    HUB_PARAM(OnGameLivesChange, DoFireOnGameLivesChangeEvent, int, lives)
    HUB_PARAM(OnLifeTimeLeft, DoFireOnLifeTimeLeftEvent, eng::TimeSpan, remainingTime)
    HUB_PARAM(OnUnlimitedLivesStateChange, DoFireOnUnlimitedLivesStateChangeEvent, bool, isActive)
    HUB_PARAM(OnLivesAnimate, DoFireAnimateLivesEvent, int, count)
    // Pause offer
    HUB_PARAM(OnShowGamePauseView, DoFireShowGamePauseViewEvent, bool, showRemoveAds)
    HUB_EVENT(OnGameOfferResumeClicked, DoFireGameOfferResumeClickedEvent)
    HUB_EVENT(OnGameOfferClosed, DoFireGameOfferClosedEvent)
    // Chests
    HUB_PARAM(OnAddChestData, DoFireAddChestDataEvent, ChestData, data)
    HUB_EVENT(OnOpenTutorialChest, DoFireOpenTutorialChestEvent)
    HUB_EVENT(OnShowChestTutorial, DoFireShowChestTutorialEvent)
    // Mini live-ops
    HUB_PARAM(OnAddMiniLiveOpsData, DoFireAddMiniLiveOpsData, MiniLiveOpsEventModel, data)
    HUB_PARAM(OnAddSpecialMiniLiveOpsData, DoFireAddSpecialMiniLiveOpsData, MiniLiveOpsEventModel, data)
    HUB_PARAM(CanSpawnProp, DoFireCanSpawnPropEvent, bool, status)
    HUB_EVENT(OnMiniLiveOpsItemCollected, DoFireMiniLiveOpsItemCollectedEvent)
    HUB_PARAM(OnGetLiveOpsViewData, DoFireGetLiveOpsViewDataEvent, MiniLiveOpsInterfaceData, data)
    HUB_PARAM(OnSetLiveOpsInfoViewData, DoFireSetLiveOpsInfoViewDataEvent, MiniLiveOpsInterfaceData, data)
    HUB_PARAM(OnMiniLiveOpsInfoViewClosed, DoFireMiniLiveOpsInfoViewClosedEvent, MiniLiveOpsInterfaceData, data)
    HUB_EVENT(OnMiniLiveOpsBarClicked, DoFireMiniLiveOpsBarClickedEvent)
    HUB_PARAM(OnLiveOpsEventClaim, DoFireLiveOpsEventClaimEvent, int, multiplier)
    // Power ball, stars and tips
    HUB_EVENT(PowerBallPurchased, DoFirePowerBallPurchasedEvent)
    HUB_EVENT(PowerBallPermanentPurchased, DoFirePowerBallPermanentPurchasedEvent)
    HUB_EVENT(OnGetPowerBallClicked, DoFireGetPowerBallClickedEvent)
    HUB_PARAM(OnAddStarsWithMultiplier, DoFireAddStarsWithMultiplierEvent, int, count)
    HUB_EVENT(OnResetLifeTimeStars, DoFireResetLifeTimeStarsEvent)
    HUB_PARAM(OnAddHintData, DoFireAddHintEvent, HintModel, data)
    // Props packs
    HUB_EVENT(OnCheckForPackUnlock, DoFireCheckForPackUnlockEvent)
    HUB_EVENT(OnHidePropsGiftBox, DoFireHidePropsGiftBoxEvent)
    HUB_EVENT(OnUnlockGiftBox, DoFireUnlockGiftBoxEvent)
    HUB_EVENT(RvPropOfferClosed, DoFireRvPropOfferClosedEvent)
    HUB_PARAM(OnPremiumPropCountDataUpdated, DoFirePremiumPropCountDataUpdatedEvent, PremiumPropCountData, data)
    // Mini tray
    HUB_EVENT(ShowMiniTrayOffer, DoFireShowMiniTrayOfferEvent)
    HUB_EVENT(MiniTrayPurchased, DoFireMiniTrayPurchasedEvent)
    HUB_EVENT(MiniTrayRemoved, DoFireMiniTrayRemovedEvent)
    HUB_EVENT(PermanentMiniTrayPurchased, DoFirePermanentMiniTrayPurchasedEvent)
    // Shop, piggy bank, special offers and rate-us
    HUB_EVENT(PiggyBankPurchased, DoFirePiggyBankPurchased)
    HUB_EVENT(OnCrackPiggyClicked, DoFireCrackPiggyClickedEvent)
    HUB_PARAM(OnShowSpecialOffer, DoFireShowSpecialOfferEvent, bool, pauseGame)
    HUB_EVENT(OnShowSpecialOfferInGame, DoFireOnShowSpecialOfferInGameEvent)
    HUB_EVENT(OnCloseMenuSpecialOffer, DoFireCloseMenuSpecialOfferEvent)
    HUB_EVENT(OnUpdateNewOffer, DoFireOnUpdateNewOfferEvent)
    HUB_EVENT(OnAllSpecialOffersPurchased, DoFireAllSpecialOffersPurchasedEvent)
    HUB_EVENT(OnShowRateUsDialogue, DoFireShowRateUsDialogueEvent)
    // Level, level type and progress
    HUB_QUERY(OnGetCurrentLevel, DoFireGetCurrentLevelEvent, int)
    HUB_QUERY(OnGetCurrentLevelType, DoFireGetCurrentLevelTypeEvent, LevelType)
    HUB_QUERY(OnIsHardLevel, DoFireGetIsHardLevelEvent, bool)
    HUB_QUERY(OnIsChallengeLevel, DoFireIsChallengeLevelEvent, bool)
    HUB_ASK(OnGetGameLevel, DoFireGetGameLevelEvent, GameType, int, game)
    HUB_ASK(OnGetGameLevelData, DoFireGetGameLevelDataEvent, GameDataContainer, GameLevelDataModel, data)
    HUB_ASK(OnGetLevelData, DoFireGetLevelDataEvent, int, LevelDataModel, levelId)
    HUB_ASK(OnGetGameToAssign, DoFireGetGameToAssignEvent, int, LevelDataModel, rowId)
    HUB_QUERY(OnGetCurrentGameData, DoFireGetCurrentGameDataEvent, LevelDataModel)
    HUB_QUERY(OnIsVipGamePlayed, DoFireIsVipGamePlayedEvent, bool)
    HUB_QUERY(OnGetTotalLevels, DoFireGetTotalLevelsEvent, int)
    HUB_QUERY(OnGetTotalVipLevels, DoFireGetTotalVipLevelsEvent, int)
    HUB_QUERY(OnGetCurrentDifficultyTier, DoFireGetCurrentDifficultyTierEvent, int)
    // Game state
    HUB_QUERY(GetGameAlreadyLoaded, DoFireGetGameAlreadyLoadedEvent, bool)
    HUB_QUERY(GetLevelAttempts, DoFireGetLevelAttemptsEvent, int)
    HUB_QUERY(IsPayingUser, DoFireGetIsPayingUserEvent, bool)
    HUB_QUERY(IsOutOfSlotsRvWatched, DoFireIsOutOfSlotsRvWatchedEvent, bool)
    HUB_QUERY(IsOutOfTimeRvWatched, DoFireIsOutOfTimeRvWatchedEvent, bool)
    // Screens and menus
    HUB_QUERY(OnGetOpenViewsCount, DoFireGetOpenViewsCountEvent, int)
    HUB_ASK(IsOnlyViewActive, DoFireIsOnlyViewActiveEvent, PellunKit::UIView::Views, bool, id)
    HUB_QUERY(OnGetUICamera, DoFireGetUICameraEvent, UICameraModel)
    HUB_QUERY(OnGetScrollSnapper, DoFreGetScrollSnapper, ScrollSnapperModel)
    HUB_ASK(OnAnimateCash, DoFireAnimateCashEvent, AnimateCashModel, bool, data)
    HUB_ASK(OnMainMenuAnimateCash, DoFireMainMenuAnimateCashEvent, AnimateCashModel, bool, data)
    // In-level views and play
    HUB_QUERY(GetClockView, DoFireGetClockViewEvent, GetClockViewEventData)
    HUB_QUERY(OnGetStarView, DoFireGetStarViewEvent, PellunKit::Events::GetStarViewEventData)
    HUB_QUERY(OnGetAppreciationBannerView, DoFireGetAppreciationBannerViewEvent,
              PellunKit::Events::GetAppreciationBannerEventData)
    HUB_QUERY(OnGetCameraAdjustedValue, DoFireGetCameraAdjustedValueEvent, float)
    HUB_QUERY(OnGetPowerUpsRvViewData, DoFireGetPowerUpsRvViewDataEvent, PowerUpsRvViewData)
    HUB_QUERY(OnGetStarPositionInUI, DoFireGetStarPositionInUIEvent, eng::Vector3)
    HUB_QUERY(OnGetLevelStars, DoFireGetLevelStarsEvent, int)
    HUB_QUERY(OnGetLeaderBoardStars, DoFireGetLeaderBoardStarsEvent, int)
    HUB_QUERY(GetCanUseShuffleBoost, DoFireGetCanUseShuffleBoostEvent, bool)
    HUB_QUERY(CanAddHintPropInTray, DoFireCanAddHintPropInTrayEvent, bool)
    HUB_ASK_OR(OnGetHint, DoFireGetHintEvent, int, HintModel, id, -1)
    // Ads
    HUB_ASK(OnShowAd, DoFireShowAdEvent, PellunKit::Events::AdEventData, bool, data)
    HUB_QUERY(IsRvLoaded, DoFireIsRvLoadedEvent, bool)
    HUB_QUERY(IsRemoveAdsPurchased, DoFireIsRemoveAdsPurchasedEvent, bool)
    HUB_QUERY(CanShowRemoveAdsOption, DoFireCanShowRemoveAdsOptionEvent, bool)
    // Boosters and level skip
    HUB_ASK(GetLevelBoost, DoFireGetLevelBoostEvent, LevelBoostType, LevelBoostEventData, type)
    HUB_QUERY(OnGetHintBoostView, DoFireGetHintBoostViewEvent, PellunKit::Events::GetBoostHelperEventData)
    HUB_QUERY(OnGetFreezeBoostView, DoFireGetFreezeBoostViewEvent, PellunKit::Events::GetBoostHelperEventData)
    HUB_QUERY(OnSkipLevel, DoFireOnSkipLevelEvent, bool)
    HUB_QUERY(HasPlayerUsedFreeSkip, DoFireHasPlayerUsedFreeSkipEvent, bool)
    HUB_QUERY(CanShowSkipInGame, DoFireCanShowSkipInGameEvent, bool)
    HUB_QUERY(CanShowSkipInLevelFail, DoFireCanShowSkipInLevelFailEvent, bool)
    HUB_QUERY(IsSkipUsed, DoFireIsSkipUsedEvent, bool)
    // Tutorials
    HUB_QUERY(OnIsTutorialActive, DoFireIsTutorialActiveEvent, bool)
    HUB_QUERY(OnGetBoostTutorialTriggerData, DoFireGetBoostTutorialTriggerDataEvent, BoostTutorialTriggerDataEvent)
    HUB_QUERY(OnGetMagnetTutorialView, DoFireGetMagnetTutorialViewEvent, GetBoostTutorialViewData)
    HUB_QUERY(OnGetExtendTutorialView, DoFireGetExtendTutorialViewEvent, GetBoostTutorialViewData)
    HUB_QUERY(OnGetHintTutorialView, DoFireGetHintTutorialViewEvent, GetBoostTutorialViewData)
    HUB_QUERY(OnGetFreezeTutorialView, DoFireGetFreezeTutorialViewEvent, GetBoostTutorialViewData)
    HUB_QUERY(OnGetLevelChestTutorialView, DoFireGetLevelChestTutorialViewEvent, GetBoostTutorialViewData)
    HUB_QUERY(OnGetStarChestTutorialView, DoFireGetStarChestTutorialViewEvent, GetBoostTutorialViewData)
    // Daily challenge and daily limits
    HUB_QUERY(IsDailyChallengeUnlocked, DoFireIsDailyChallengeUnlockedEvent, bool)
    HUB_QUERY(IsTodaysChallengeCompleted, DoFireIsTodaysChallengeCompletedEvent, bool)
    HUB_QUERY(OnGetTodaysChallengeIndex, DoFireGetTodaysChallengeIndexEvent, int)
    HUB_QUERY(OnGetCurrentChallengeIndex, DoFireGetCurrentChallengeIndexEvent, int)
    HUB_QUERY(OnGetDailyChallengeId, DoFireGetDailyChallengeIdEvent, int)
    HUB_QUERY(OnGetDailyChallengeWins, DoFireGetDailyChallengeWinsEvent, int)
    HUB_QUERY(OnLoadDailyChallengesView, DoFireLoadDailyChallengeViewEvent, DailyChallengeViewData)
    HUB_QUERY(OnGetDailyChallengeProgressData, DoFireDailyChallengeProgressViewDataEvent,
              DailyChallengeProgressViewData)
    HUB_ASK(OnGetDailyChallengeRewardData, DoFireGetDailyChallengeRewardDataEvent, int, DailyChallengeRewardData, index)
    HUB_ASK(OnCanConsumeLimitedItem, DoFireCanConsumeLimitedItemEvent, PellunKit::Events::DailyLimitEventData, bool,
            data)
    HUB_ASK(OnGetRemainingLimitedItems, DoFireGetRemainingLimitedItemsEvent, PellunKit::Events::DailyLimitEventData,
            int, data)
    HUB_ASK(OnGetLimitRefillRemainingTime, DoFireGetLimitRefillRemainingTimeEvent,
            PellunKit::Events::DailyLimitEventData, int, data)
    // Lives
    HUB_QUERY(GetCurrentGameLives, DoFireGetCurrentGameLivesEvent, int)
    HUB_QUERY(HandleCanUseLife, DoFireHandleCanUseLifeEvent, bool)
    HUB_ASK(HandleOutOfLives, DoFireHandleOutOfLivesEvent, bool, bool, isPauseMenu)
    HUB_QUERY(GetRefillLivesCost, DoFireGetRefillLivesCostEvent, int)
    HUB_QUERY(GetUnlimitedLivesState, DoFireGetUnlimitedLivesStateEvent, bool)
    HUB_QUERY(GetLivesTimeLeft, DoFireGetLivesTimeLeftEvent, eng::TimeSpan)
    HUB_QUERY(OnIsLifePurchased, DoFireIsLifePurchasedEvent, bool)
    HUB_QUERY(OnGetPurchasedLivesCount, DoFireGetPurchasedLivesCount, int)
    // Pause offer and chests
    HUB_QUERY(OnGamePausedForOffer, DoFireGamePausedForOfferEvent, bool)
    HUB_ASK(OnCanUnlockChest, DoFireCanUnlockChestEvent, ChestType, bool, chestType)
    HUB_ASK(OnAddChestView, DoFireAddChestViewEvent, ChestType, ChestViewStruct, type)
    // Mini live-ops
    HUB_QUERY(OnCanShowLiveOpsView, DoFireCanShowLiveOpsViewEvent, bool)
    HUB_QUERY(IsMiniLiveOpsEventComplete, DoFireIsMiniLiveOpsEventCompleteEvent, bool)
    HUB_QUERY(OnGetMiniLiveOpsEventPropId, DoFireGetMiniLiveOpsEventPropIdEvent, int)
    HUB_QUERY(OnGetMiniLiveOpsPropsData, DoFireGetMiniLiveOpsPropsDataEvent, MiniLiveOpsPropCollectionModel)
    HUB_QUERY(OnGetMiniLiveOpsPropCollectionView, DoFireGetMiniLiveOpsPropCollectionViewEvent,
              MiniLiveOpsPropCollectionViewData)
    HUB_QUERY(OnGetRewardIconPosition, DoFireLiveOpsGetRewardIconPositionEvent, eng::Vector3)
    // Power ball, props packs and mini tray
    HUB_QUERY(HasPowerBall, DoFireHasPowerBallEvent, bool)
    HUB_QUERY(CanShowPowerBall, DoFireCanShowPowerBallEvent, bool)
    HUB_QUERY(IsPowerBallRvAvailable, DoFireIsPowerBallRvAvailableEvent, bool)
    HUB_QUERY(IsPowerBallPurchased, DoFireIsPowerBallPurchasedEvent, bool)
    HUB_QUERY(OnGetCurrentPropPack, DoFireGetCurrentPropPackEvent, PellunKit::Events::CurrentPropPackEventData)
    HUB_ASK(OnShowRvPropOffer, DoFireShowRvPropOfferEvent, bool, bool, isForced)
    HUB_QUERY(IsMiniTrayPurchased, DoFireIsMiniTrayPurchasedEvent, bool)
    HUB_QUERY(IsPermanentMiniTrayPurchased, DoFireIsPermanentMiniTrayPurchasedEvent, bool)
    HUB_QUERY(PurchaseMiniTrayThroughRV, DoFirePurchaseMiniTrayThroughRVEvent, bool)
    // Piggy bank and special offers
    HUB_QUERY(OnCanCrackPiggyBank, DoFireCanCrackPiggyBankEvent, bool)
    HUB_QUERY(CanShowPiggyCrackOption, DoFireCanShowPiggyCrackOptionEvent, bool)
    HUB_QUERY(OnGetPiggyBankProgress, DoFireGetPiggyBankProgressEvent, float)
    HUB_QUERY(OnGetMaxPiggyLimit, DoFireGetMaxPiggyLimitEvent, int)
    HUB_QUERY(OnGetMinCoinsToCrackPiggy, DoFireGetMinCoinsToCrackPiggyEvent, int)
    HUB_QUERY(IsPiggyBankFull, DoFireIsPiggyBankFullEvent, bool)
    HUB_QUERY(IsMiniPiggyPurchased, DoFireIsMiniPiggyPurchasedEvent, bool)
    HUB_QUERY(IsPiggyPurchasedFromMenu, DoFireIsPiggyPurchasedFromMenuEvent, bool)
    HUB_QUERY(OnGetCurrentOfferModel, DoFireGetCurrentOfferModelEvent, OfferModel)
    HUB_QUERY(CanShowSpecialOfferOnMenu, DoFireCanShowSpecialOfferOnMenuEvent, bool)
    HUB_QUERY(CanShowSpecialOfferOnLaunch, DoFireCanShowSpecialOfferOnLaunchEvent, bool)
    HUB_QUERY(AreAllSpecialOffersPurchased, DoFireAreAllSpecialOffersPurchasedEvent, bool)
    // Streak
    HUB_QUERY(IsStreakActive, DoFireIsStreakActiveEvent, bool)
    HUB_QUERY(IsStreakUnlocked, DoFireIsStreakUnlockedEvent, bool)
    HUB_QUERY(CurrentStreakCount, DoFireGetCurrentStreakCountEvent, int)
};

#undef HUB_EVENT
#undef HUB_PARAM
#undef HUB_QUERY
#undef HUB_ASK
#undef HUB_ASK_OR
