/*
 * Checks the event hub: its fields, which listeners subscribe to, and the static EventManager
 * operations that fire them. A table pairs each listed field with its kind and its operation, and
 * the first two tests walk that table to show that firing reaches the right field and that
 * clearing empties it. Small macros and templates build the rows, so that a wrong pairing of types
 * fails to compile and a wrong pairing of fields fails at run time. The remaining tests cover
 * single rules, such as the default answers, the order of answerers, errors in listeners and the
 * defaults of the event records. The hub is shared by the whole process, so the fixture clears it
 * around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "kit/events/event_manager.h"

namespace {

using PellunKit::Events::Bind;
using PellunKit::Events::Delegate;
using PellunKit::Events::DelegateId;
using PellunKit::Events::Observable;
using PellunKit::Events::ObserverType;
using PellunKit::UIView::Views;
namespace Ads = Pellun::Casual::Ads;

// One hub field as the catalogue names it: its kind, a probe that subscribes to it, and a call of the firing
// operation the catalogue gives it. The probe counts into `hits`, so a firing operation that reaches another
// field shows.
struct Row {
    // Taken from the field's identifier by the row macros. It labels failures in the catalogue
    // walk and serves there as the key for finding a row listed twice.
    const char* name;
    // Fields of different value types are held through the one base type Observable<>. That is
    // enough for asking the kind and for clearing; work that needs the real type is wrapped in the
    // two functions below.
    Observable<>* field;
    // The expected kind, set by the row builder and not read from the field. The C++ type cannot
    // replace it: OnAddLives and OnGetCurrentLevel are both built from an Observable<int>, yet one
    // hands an int to its listeners and the other asks them for one.
    ObserverType kind;
    // Adds a probe that keeps the pointer it is given. The counter must therefore stay alive until
    // the field is cleared or no longer fired.
    std::function<void(int* hits)> subscribe;
    // Calls the operation with a default-made argument where it takes one, and drops the answer
    // where it gives one. What a test learns from it is the count in the probe.
    std::function<void()> fire;
};

// A lambda has no object and method by which the hub could recognise it, so the probe gets a
// hand-made identity: the counter's address with an empty second part. Two probes on the same
// counter therefore carry equal identities. Sig has to be named by the caller, since it cannot be
// deduced from the lambda, while F is deduced.
template <class Sig, class F>
Delegate<Sig> Probe(int* hits, F f) {
    return Delegate<Sig>(f, DelegateId{hits, {}});
}

// Each row names its field and its firing operation; the operation's signature must match the field's type.
Row Event(const char* name, Observable<>& field, void (*fire)()) {
    // The outer lambda refers to the hub's own field, which outlives the row. The inner one copies
    // the pointer h, because it stays in the field after the subscribing call has returned and its
    // parameter is gone.
    return {name, &field, ObserverType::Default, [&field](int* h) { field += Probe<void()>(h, [h] { ++*h; }); }, fire};
}
// For fields that hand one value to their listeners. Firing passes T{}, which is 0 for int, false
// for bool and an empty record for the data types, so a type used here must be constructible
// without arguments. The probe ignores the value: the row proves that the call arrives, not what
// it carries.
template <class T>
Row Param(const char* name, Observable<T>& field, void (*fire)(T)) {
    return {name, &field, ObserverType::Parameter, [&field](int* h) { field += Probe<void(T)>(h, [h](T) { ++*h; }); },
            [fire] { fire(T{}); }};
}
// For fields that ask their listeners for a value. It takes the same Observable<T> as Param, so
// what keeps the two apart at compile time is the operation's signature: T (*)() here, void (*)(T)
// there. At run time the kind does it.
template <class T>
Row Query(const char* name, Observable<T>& field, T (*fire)()) {
    return {name, &field, ObserverType::Callback,
            [&field](int* h) {
                field += Probe<T()>(h, [h] {
                    // Counting comes before answering, and the answer T{} equals what an
                    // unanswered query would give. The count is thus the evidence that the probe
                    // was asked.
                    ++*h;
                    return T{};
                });
            },
            [fire] { fire(); }};
}
// For fields that take a question P and give an answer R. An operation called through a function
// pointer loses its default arguments, so the row for OnGetHint passes int{}, which is 0. The -1
// that stands in for a missing argument is therefore checked in a test of its own.
template <class P, class R>
Row Ask(const char* name, Observable<P, R>& field, R (*fire)(P)) {
    return {name, &field, ObserverType::CallbackAndParameter,
            [&field](int* h) {
                field += Probe<R(P)>(h, [h](P) {
                    ++*h;
                    return R{};
                });
            },
            [fire] { fire(P{}); }};
}

// #N turns the identifier into the row's name, so the label cannot drift away from the field it
// belongs to. Fields and operations are static members of EventManager, which is why the address
// of F fits a plain function pointer.
#define EVENT_ROW(N, F) Event(#N, EventManager::N, &EventManager::F)
// Naming T explicitly also picks the overload. DoFireHideViewEvent exists with and without an
// argument: EVENT_ROW asks for void (*)() and gets the first, while PARAM_ROW with Views asks for
// void (*)(Views) and gets the second. Function pointers do not convert between parameter types,
// so a T that differs from the operation's real parameter stops the build.
#define PARAM_ROW(N, F, T) Param<T>(#N, EventManager::N, &EventManager::F)
// T is the type of the answer, not of an argument. The preprocessor splits macro arguments at
// commas, so a type such as a map with two template parameters would need an alias before it could
// stand here.
#define QUERY_ROW(N, F, T) Query<T>(#N, EventManager::N, &EventManager::F)
// The question type comes first and the answer type second, in the order of Observable<P, R>.
// OnGetGameLevel, for example, takes a GameType and answers with an int. Swapping two different
// types fails to compile.
#define ASK_ROW(N, F, P, R) Ask<P, R>(#N, EventManager::N, &EventManager::F)

// The catalogue of the hub, group by group.
const std::vector<Row>& Catalogue() {
    // Built on the first call and kept for the whole run, so both tests that walk it see the same
    // rows. The rows hold no listeners themselves, just pointers to the hub's fields and the
    // functions that work on them. A new hub field needs a row in its group here and a higher
    // total for its kind in the test below; the totals count rows and do not look into the hub.
    static const std::vector<Row> rows{
        // Application lifecycle
        EVENT_ROW(OnApplicationPause, DoFireApplicationPauseEvent),
        EVENT_ROW(OnApplicationWillPause, DoFireApplicationWillPauseEvent),
        EVENT_ROW(OnApplicationResume, DoFireApplicationResumeEvent),
        EVENT_ROW(OnApplicationWillQuit, DoFireApplicationWillQuitEvent),
        // Currency
        PARAM_ROW(OnUpdateCurrency, DoFireUpdateCurrencyEvent, PellunKit::Currency::Currency),
        PARAM_ROW(OnCurrencyDeducted, DoFireCurrencyDeductedEvent, CurrencyDeductionData),
        // Game flow
        EVENT_ROW(OnSaveProgress, DoFireSaveProgressEvent),
        EVENT_ROW(OnLoadHomeView, DoFireLoadHomeViewEvent),
        EVENT_ROW(OnLoadNextLevel, DoFireLoadNextLevelEvent),
        EVENT_ROW(OnPreLoadGame, DoFirePreLoadGameEvent),
        PARAM_ROW(OnLoadGame, DoFireLoadGameEvent, LevelType),
        EVENT_ROW(OnStartGame, DoFireStartGameEvent),
        EVENT_ROW(OnPauseGame, DoFirePauseGameEvent),
        EVENT_ROW(OnResumeGame, DoFireResumeGameEvent),
        EVENT_ROW(OnStopGame, DoFireStopGameEvent),
        EVENT_ROW(OnFailGame, DoFireFailGameEvent),
        EVENT_ROW(OnCompleteGame, DoFireGameCompleteEvent),
        EVENT_ROW(OnSkipGame, DoFireGameSkipEvent),
        EVENT_ROW(OnRestartGame, DoFireRestartGameEvent),
        EVENT_ROW(OnGameplaySceneLoaded, DoFireGameplaySceneLoadedEvent),
        EVENT_ROW(OnForceReloadGame, DoFireForceReloadGameEvent),
        EVENT_ROW(OnUpdateLevelProgress, DoFireUpdateLevelProgressEvent),
        EVENT_ROW(OnGameLoadingComplete, DoFireGameLoadingCompleteEvent),
        EVENT_ROW(OnClearLevelState, DoFireClearLevelStateEvent),
        // Level data
        PARAM_ROW(OnAddLevelData, DoFireAddLevelDataEvent, LevelDataModel),
        PARAM_ROW(OnAddGameLevelData, DoFireAddGameLevelDataEvent, GameLevelDataModel),
        PARAM_ROW(OnSetVipGameInteval, DoFireSetVipGameIntevalEvent, int),
        PARAM_ROW(OnLevelCompleteChangeBgColor, DoFireChangeLevelCompleteBgColorEvent, eng::Color),
        PARAM_ROW(OnGameLevelCompleted, DoFireGameLevelCompletedEvent, int),
        // Screens and menus
        PARAM_ROW(OnShowView, DoFireShowViewEvent, UIViewDataModel),
        PARAM_ROW(OnPrepareView, DoFirePrepareViewEvent, PellunKit::UIView::Views),
        EVENT_ROW(OnHideView, DoFireHideViewEvent),
        PARAM_ROW(OnHideViewWithId, DoFireHideViewEvent, PellunKit::UIView::Views),
        EVENT_ROW(OnHideAllViews, DoFireHideAllViewsEvent),
        EVENT_ROW(OnPlayConfetti, DoFirePlayConfettiEvent),
        PARAM_ROW(OnShowFloater, DoFireShowFloaterEvent, FloaterText),
        EVENT_ROW(OnHideLiveOpsView, DoFireHideLiveOpsViewEvent),
        EVENT_ROW(OnShowMainMenu, DoFireShowMainMenuEvent),
        EVENT_ROW(OnTweenStartButton, DoFireTweenStartButtonEvent),
        PARAM_ROW(OnSetPlayButtonStatus, DoFireSetPlayButtonStatusEvent, bool),
        PARAM_ROW(OnShowGameMenuView, DoFireShowGameMenuViewEvent, int),
        EVENT_ROW(OnScrollSnap, DoFireScrollSnapEvent),
        PARAM_ROW(OnLoadPremiumPropMenuObject, DoFireLoadPremiumPropMenuObjectEvent, PremiumPropMenuObjectData),
        EVENT_ROW(OnUnLoadPremiumPropMenuObject, DoFireUnLoadPremiumPropMenuObjectEvent),
        // In-level play
        PARAM_ROW(SetGameplayInputBlocker, DoFireSetGameplayInputBlockerEvent, bool),
        PARAM_ROW(SetGameplayHeaderPosition, DoFireSetGameplayHeaderPositionEvent, bool),
        PARAM_ROW(OnSetGameplayHeader, DoFireSetGameplayHeaderEvent, GameplayHeaderEventData),
        EVENT_ROW(OnPauseGameplay, DoFirePauseGameplayEvent),
        EVENT_ROW(OnResumeGameplay, DoFireResumeGameplayEvent),
        PARAM_ROW(OnFreezeStateChanged, DoFireFreezeStateChangedEvent, bool),
        EVENT_ROW(OnPauseClock, DoFirePauseClockEvent),
        EVENT_ROW(OnResumeClock, DoFireResumeClockEvent),
        EVENT_ROW(OnPauseOrbMovement, DoFirePauseOrbMovementEvent),
        EVENT_ROW(OnResumeOrbMovement, DoFireResumeOrbMovementEvent),
        // Level attempts and revive videos
        PARAM_ROW(OnLevelAttempt, DoFireOnLevelAttemptEvent, LevelFailState),
        EVENT_ROW(OnClearLevelAttempts, DoFireOnClearLevelAttemptsEvent),
        EVENT_ROW(OnOutOfTimeRvWatched, DoFireOutOfTimeRvWatchedEvent),
        EVENT_ROW(OnOutOfSlotsRvWatched, DoFireOutOfSlotsRvWatchedEvent),
        // Ads
        EVENT_ROW(OnLoadBannerAd, DoFireOnLoadBannerAdEvent),
        PARAM_ROW(OnHideAd, DoFireHideAdEvent, PellunKit::Events::AdEventData),
        PARAM_ROW(OnBannerAdStateUpdated, DoFireBannerAdStateUpdatedEvent, bool),
        EVENT_ROW(OnInterstitialClosed, DoFireInterstitialClosedEvent),
        PARAM_ROW(OnInterstitialShown, DoFireInterstitialShownEvent, PellunKit::Events::AdPlacementEventData),
        PARAM_ROW(OnAdShown, DoFireAdShownEvent, PellunKit::Events::AdShownEventData),
        PARAM_ROW(OnRewardedVideoAdShown, DoFireRewardedVideoAdShownEvent, PellunKit::Events::RVShownEventData),
        EVENT_ROW(OnAdNotAvailable, DoFireAdNotAvailableEvent),
        EVENT_ROW(OnResetInGameInterTime, DoFireResetInGameInterTimeEvent),
        EVENT_ROW(OnRemoveAdsPurchased, DoFireRemoveAdsPurchasedEvent),
        EVENT_ROW(CanShowRemoveAdsOffer, DoFireCanShowRemoveAdsOfferEvent),
        PARAM_ROW(OnRewardedVideoViewOpen, DoFireRewardedVideoViewOpenEvent, PellunKit::Events::AdPlacementEventData),
        PARAM_ROW(OnShowRewardedAdUI, DoFireShowRewardedAdUIEvent, PellunKit::Events::AdPlacementEventData),
        PARAM_ROW(OnNoAdsOfferAvailed, DoFireNoAdsOfferAvailedEvent, PellunKit::Events::AdPlacementEventData),
        // Analytics
        PARAM_ROW(OnLevelStartAnalytics, DoFireLevelStartAnalyticsEvent, AnalyticsDataModel),
        PARAM_ROW(OnLevelFailAnalytics, DoFireLevelFailAnalyticsEvent, AnalyticsDataModel),
        PARAM_ROW(OnLevelCompleteAnalytics, DoFireLevelCompleteAnalyticsEvent, AnalyticsDataModel),
        PARAM_ROW(OnLevelAbandonedAnalytics, DoFireLevelAbandonedAnalyticsEvent, AnalyticsDataModel),
        PARAM_ROW(OnAdShownAnalytics, DoFireAdShownAnalyticsEvent, AnalyticsDataModel),
        PARAM_ROW(OnInAppPurchasedAnalytics, DoFireInAppPurchasedAnalyticsEvent, AnalyticsDataModel),
        // Boosters
        PARAM_ROW(BuyLevelBoost, DoFireBuyLevelBoostEvent, PellunKit::Events::LevelBoostPurchaseEventData),
        EVENT_ROW(UpdateLevelBoostsView, DoFireUpdateLevelBoostsViewEvent),
        EVENT_ROW(OnLevelBoostViewClosed, DoFireLevelBoostViewClosedEvent),
        EVENT_ROW(OnLevelBoostPurchasedOnRV, DoFireLevelBoostPurchasedOnRVEvent),
        EVENT_ROW(OnShowBoostInfoView, DoFireShowBoostInfoViewEvent),
        PARAM_ROW(OnMoveGameplayBoosts, DoFireMoveGameplayBoostsEvent, bool),
        PARAM_ROW(OnBoostMarketClosed, DoFireBoostMarketClosedEvent, bool),
        PARAM_ROW(OnLevelBoostPurchase, DoFireLevelBoostPurchaseEvent, LevelBoostType),
        EVENT_ROW(OnAddRewardedBoosters, DoFireAddRewardedBoostersEvent),
        PARAM_ROW(OnAnimateBoost, DoFireAnimateBoostEvent, BoosterAnimationModel),
        PARAM_ROW(OnAnimateGameMenuBoost, DoFireAnimateGameMenuBoostEvent, BoostRewardAnimationModel),
        // Daily challenge and daily limits
        PARAM_ROW(OnAddDailyChallengeData, DoFireAddDailyChallengeDataEvent,
                  Pellun::Casual::DailyChallenge::DailyChallengeDataModel),
        PARAM_ROW(OnAddDailyChallengeRewardData, DoFireAddDailyChallengeRewardDataEvent, DailyChallengeRewardData),
        EVENT_ROW(OnStartTodaysChallenge, DoFireStartTodaysChallengeEvent),
        EVENT_ROW(OnShowDailyChallengeRewardView, DoFireShowDailyChallengeRewardViewEvent),
        PARAM_ROW(OnConsumeLimitedItem, DoFireConsumeLimitedItemEvent, PellunKit::Events::DailyLimitEventData),
        // Lives
        EVENT_ROW(ConsumeGameLife, DoFireConsumeGameLifeEvent),
        PARAM_ROW(OnAddLives, DoFireAddLivesEvent, int),
        EVENT_ROW(PurchaseRefillLives, DoFirePurchaseRefillLivesEvent),
        EVENT_ROW(HandleCanRefill, DoFireHandleCanRefillEvent),
        PARAM_ROW(HandleGiveUpLife, DoFireHandleGiveUpLifeEvent, PellunKit::Events::ActionEventData),
        PARAM_ROW(OnGameLivesChange, DoFireOnGameLivesChangeEvent, int),
        PARAM_ROW(OnLifeTimeLeft, DoFireOnLifeTimeLeftEvent, eng::TimeSpan),
        PARAM_ROW(OnUnlimitedLivesStateChange, DoFireOnUnlimitedLivesStateChangeEvent, bool),
        PARAM_ROW(OnLivesAnimate, DoFireAnimateLivesEvent, int),
        // Pause offer
        PARAM_ROW(OnShowGamePauseView, DoFireShowGamePauseViewEvent, bool),
        EVENT_ROW(OnGameOfferResumeClicked, DoFireGameOfferResumeClickedEvent),
        EVENT_ROW(OnGameOfferClosed, DoFireGameOfferClosedEvent),
        // Chests
        PARAM_ROW(OnAddChestData, DoFireAddChestDataEvent, ChestData),
        EVENT_ROW(OnOpenTutorialChest, DoFireOpenTutorialChestEvent),
        EVENT_ROW(OnShowChestTutorial, DoFireShowChestTutorialEvent),
        // Mini live-ops
        PARAM_ROW(OnAddMiniLiveOpsData, DoFireAddMiniLiveOpsData, MiniLiveOpsEventModel),
        PARAM_ROW(OnAddSpecialMiniLiveOpsData, DoFireAddSpecialMiniLiveOpsData, MiniLiveOpsEventModel),
        PARAM_ROW(CanSpawnProp, DoFireCanSpawnPropEvent, bool),
        EVENT_ROW(OnMiniLiveOpsItemCollected, DoFireMiniLiveOpsItemCollectedEvent),
        PARAM_ROW(OnGetLiveOpsViewData, DoFireGetLiveOpsViewDataEvent, MiniLiveOpsInterfaceData),
        PARAM_ROW(OnSetLiveOpsInfoViewData, DoFireSetLiveOpsInfoViewDataEvent, MiniLiveOpsInterfaceData),
        PARAM_ROW(OnMiniLiveOpsInfoViewClosed, DoFireMiniLiveOpsInfoViewClosedEvent, MiniLiveOpsInterfaceData),
        EVENT_ROW(OnMiniLiveOpsBarClicked, DoFireMiniLiveOpsBarClickedEvent),
        PARAM_ROW(OnLiveOpsEventClaim, DoFireLiveOpsEventClaimEvent, int),
        // Power ball, stars and tips
        EVENT_ROW(PowerBallPurchased, DoFirePowerBallPurchasedEvent),
        EVENT_ROW(PowerBallPermanentPurchased, DoFirePowerBallPermanentPurchasedEvent),
        EVENT_ROW(OnGetPowerBallClicked, DoFireGetPowerBallClickedEvent),
        PARAM_ROW(OnAddStarsWithMultiplier, DoFireAddStarsWithMultiplierEvent, int),
        EVENT_ROW(OnResetLifeTimeStars, DoFireResetLifeTimeStarsEvent),
        PARAM_ROW(OnAddHintData, DoFireAddHintEvent, HintModel),
        // Props packs
        EVENT_ROW(OnCheckForPackUnlock, DoFireCheckForPackUnlockEvent),
        EVENT_ROW(OnHidePropsGiftBox, DoFireHidePropsGiftBoxEvent),
        EVENT_ROW(OnUnlockGiftBox, DoFireUnlockGiftBoxEvent),
        EVENT_ROW(RvPropOfferClosed, DoFireRvPropOfferClosedEvent),
        PARAM_ROW(OnPremiumPropCountDataUpdated, DoFirePremiumPropCountDataUpdatedEvent, PremiumPropCountData),
        // Mini tray
        EVENT_ROW(ShowMiniTrayOffer, DoFireShowMiniTrayOfferEvent),
        EVENT_ROW(MiniTrayPurchased, DoFireMiniTrayPurchasedEvent),
        EVENT_ROW(MiniTrayRemoved, DoFireMiniTrayRemovedEvent),
        EVENT_ROW(PermanentMiniTrayPurchased, DoFirePermanentMiniTrayPurchasedEvent),
        // Shop, piggy bank, special offers and rate-us
        EVENT_ROW(PiggyBankPurchased, DoFirePiggyBankPurchased),
        EVENT_ROW(OnCrackPiggyClicked, DoFireCrackPiggyClickedEvent),
        PARAM_ROW(OnShowSpecialOffer, DoFireShowSpecialOfferEvent, bool),
        EVENT_ROW(OnShowSpecialOfferInGame, DoFireOnShowSpecialOfferInGameEvent),
        EVENT_ROW(OnCloseMenuSpecialOffer, DoFireCloseMenuSpecialOfferEvent),
        EVENT_ROW(OnUpdateNewOffer, DoFireOnUpdateNewOfferEvent),
        EVENT_ROW(OnAllSpecialOffersPurchased, DoFireAllSpecialOffersPurchasedEvent),
        EVENT_ROW(OnShowRateUsDialogue, DoFireShowRateUsDialogueEvent),
        // Level, level type and progress
        QUERY_ROW(OnGetCurrentLevel, DoFireGetCurrentLevelEvent, int),
        QUERY_ROW(OnGetCurrentLevelType, DoFireGetCurrentLevelTypeEvent, LevelType),
        QUERY_ROW(OnIsHardLevel, DoFireGetIsHardLevelEvent, bool),
        QUERY_ROW(OnIsChallengeLevel, DoFireIsChallengeLevelEvent, bool),
        ASK_ROW(OnGetGameLevel, DoFireGetGameLevelEvent, GameType, int),
        ASK_ROW(OnGetGameLevelData, DoFireGetGameLevelDataEvent, GameDataContainer, GameLevelDataModel),
        ASK_ROW(OnGetLevelData, DoFireGetLevelDataEvent, int, LevelDataModel),
        ASK_ROW(OnGetGameToAssign, DoFireGetGameToAssignEvent, int, LevelDataModel),
        QUERY_ROW(OnGetCurrentGameData, DoFireGetCurrentGameDataEvent, LevelDataModel),
        QUERY_ROW(OnIsVipGamePlayed, DoFireIsVipGamePlayedEvent, bool),
        QUERY_ROW(OnGetTotalLevels, DoFireGetTotalLevelsEvent, int),
        QUERY_ROW(OnGetTotalVipLevels, DoFireGetTotalVipLevelsEvent, int),
        QUERY_ROW(OnGetCurrentDifficultyTier, DoFireGetCurrentDifficultyTierEvent, int),
        // Game state
        QUERY_ROW(GetGameAlreadyLoaded, DoFireGetGameAlreadyLoadedEvent, bool),
        QUERY_ROW(GetLevelAttempts, DoFireGetLevelAttemptsEvent, int),
        QUERY_ROW(IsPayingUser, DoFireGetIsPayingUserEvent, bool),
        QUERY_ROW(IsOutOfSlotsRvWatched, DoFireIsOutOfSlotsRvWatchedEvent, bool),
        QUERY_ROW(IsOutOfTimeRvWatched, DoFireIsOutOfTimeRvWatchedEvent, bool),
        // Screens and menus
        QUERY_ROW(OnGetOpenViewsCount, DoFireGetOpenViewsCountEvent, int),
        ASK_ROW(IsOnlyViewActive, DoFireIsOnlyViewActiveEvent, PellunKit::UIView::Views, bool),
        QUERY_ROW(OnGetUICamera, DoFireGetUICameraEvent, UICameraModel),
        QUERY_ROW(OnGetScrollSnapper, DoFreGetScrollSnapper, ScrollSnapperModel),
        ASK_ROW(OnAnimateCash, DoFireAnimateCashEvent, AnimateCashModel, bool),
        ASK_ROW(OnMainMenuAnimateCash, DoFireMainMenuAnimateCashEvent, AnimateCashModel, bool),
        // In-level views and play
        QUERY_ROW(GetClockView, DoFireGetClockViewEvent, GetClockViewEventData),
        QUERY_ROW(OnGetStarView, DoFireGetStarViewEvent, PellunKit::Events::GetStarViewEventData),
        QUERY_ROW(OnGetAppreciationBannerView, DoFireGetAppreciationBannerViewEvent,
                  PellunKit::Events::GetAppreciationBannerEventData),
        QUERY_ROW(OnGetCameraAdjustedValue, DoFireGetCameraAdjustedValueEvent, float),
        QUERY_ROW(OnGetPowerUpsRvViewData, DoFireGetPowerUpsRvViewDataEvent, PowerUpsRvViewData),
        QUERY_ROW(OnGetStarPositionInUI, DoFireGetStarPositionInUIEvent, eng::Vector3),
        QUERY_ROW(OnGetLevelStars, DoFireGetLevelStarsEvent, int),
        QUERY_ROW(OnGetLeaderBoardStars, DoFireGetLeaderBoardStarsEvent, int),
        QUERY_ROW(GetCanUseShuffleBoost, DoFireGetCanUseShuffleBoostEvent, bool),
        QUERY_ROW(CanAddHintPropInTray, DoFireCanAddHintPropInTrayEvent, bool),
        ASK_ROW(OnGetHint, DoFireGetHintEvent, int, HintModel),
        // Ads
        ASK_ROW(OnShowAd, DoFireShowAdEvent, PellunKit::Events::AdEventData, bool),
        QUERY_ROW(IsRvLoaded, DoFireIsRvLoadedEvent, bool),
        QUERY_ROW(IsRemoveAdsPurchased, DoFireIsRemoveAdsPurchasedEvent, bool),
        QUERY_ROW(CanShowRemoveAdsOption, DoFireCanShowRemoveAdsOptionEvent, bool),
        // Boosters and level skip
        ASK_ROW(GetLevelBoost, DoFireGetLevelBoostEvent, LevelBoostType, LevelBoostEventData),
        QUERY_ROW(OnGetHintBoostView, DoFireGetHintBoostViewEvent, PellunKit::Events::GetBoostHelperEventData),
        QUERY_ROW(OnGetFreezeBoostView, DoFireGetFreezeBoostViewEvent, PellunKit::Events::GetBoostHelperEventData),
        QUERY_ROW(OnSkipLevel, DoFireOnSkipLevelEvent, bool),
        QUERY_ROW(HasPlayerUsedFreeSkip, DoFireHasPlayerUsedFreeSkipEvent, bool),
        QUERY_ROW(CanShowSkipInGame, DoFireCanShowSkipInGameEvent, bool),
        QUERY_ROW(CanShowSkipInLevelFail, DoFireCanShowSkipInLevelFailEvent, bool),
        QUERY_ROW(IsSkipUsed, DoFireIsSkipUsedEvent, bool),
        // Tutorials
        QUERY_ROW(OnIsTutorialActive, DoFireIsTutorialActiveEvent, bool),
        QUERY_ROW(OnGetBoostTutorialTriggerData, DoFireGetBoostTutorialTriggerDataEvent, BoostTutorialTriggerDataEvent),
        QUERY_ROW(OnGetMagnetTutorialView, DoFireGetMagnetTutorialViewEvent, GetBoostTutorialViewData),
        QUERY_ROW(OnGetExtendTutorialView, DoFireGetExtendTutorialViewEvent, GetBoostTutorialViewData),
        QUERY_ROW(OnGetHintTutorialView, DoFireGetHintTutorialViewEvent, GetBoostTutorialViewData),
        QUERY_ROW(OnGetFreezeTutorialView, DoFireGetFreezeTutorialViewEvent, GetBoostTutorialViewData),
        QUERY_ROW(OnGetLevelChestTutorialView, DoFireGetLevelChestTutorialViewEvent, GetBoostTutorialViewData),
        QUERY_ROW(OnGetStarChestTutorialView, DoFireGetStarChestTutorialViewEvent, GetBoostTutorialViewData),
        // Daily challenge and daily limits
        QUERY_ROW(IsDailyChallengeUnlocked, DoFireIsDailyChallengeUnlockedEvent, bool),
        QUERY_ROW(IsTodaysChallengeCompleted, DoFireIsTodaysChallengeCompletedEvent, bool),
        QUERY_ROW(OnGetTodaysChallengeIndex, DoFireGetTodaysChallengeIndexEvent, int),
        QUERY_ROW(OnGetCurrentChallengeIndex, DoFireGetCurrentChallengeIndexEvent, int),
        QUERY_ROW(OnGetDailyChallengeId, DoFireGetDailyChallengeIdEvent, int),
        QUERY_ROW(OnGetDailyChallengeWins, DoFireGetDailyChallengeWinsEvent, int),
        QUERY_ROW(OnLoadDailyChallengesView, DoFireLoadDailyChallengeViewEvent, DailyChallengeViewData),
        QUERY_ROW(OnGetDailyChallengeProgressData, DoFireDailyChallengeProgressViewDataEvent,
                  DailyChallengeProgressViewData),
        ASK_ROW(OnGetDailyChallengeRewardData, DoFireGetDailyChallengeRewardDataEvent, int, DailyChallengeRewardData),
        ASK_ROW(OnCanConsumeLimitedItem, DoFireCanConsumeLimitedItemEvent, PellunKit::Events::DailyLimitEventData,
                bool),
        ASK_ROW(OnGetRemainingLimitedItems, DoFireGetRemainingLimitedItemsEvent, PellunKit::Events::DailyLimitEventData,
                int),
        ASK_ROW(OnGetLimitRefillRemainingTime, DoFireGetLimitRefillRemainingTimeEvent,
                PellunKit::Events::DailyLimitEventData, int),
        // Lives
        QUERY_ROW(GetCurrentGameLives, DoFireGetCurrentGameLivesEvent, int),
        QUERY_ROW(HandleCanUseLife, DoFireHandleCanUseLifeEvent, bool),
        ASK_ROW(HandleOutOfLives, DoFireHandleOutOfLivesEvent, bool, bool),
        QUERY_ROW(GetRefillLivesCost, DoFireGetRefillLivesCostEvent, int),
        QUERY_ROW(GetUnlimitedLivesState, DoFireGetUnlimitedLivesStateEvent, bool),
        QUERY_ROW(GetLivesTimeLeft, DoFireGetLivesTimeLeftEvent, eng::TimeSpan),
        QUERY_ROW(OnIsLifePurchased, DoFireIsLifePurchasedEvent, bool),
        QUERY_ROW(OnGetPurchasedLivesCount, DoFireGetPurchasedLivesCount, int),
        // Pause offer and chests
        QUERY_ROW(OnGamePausedForOffer, DoFireGamePausedForOfferEvent, bool),
        ASK_ROW(OnCanUnlockChest, DoFireCanUnlockChestEvent, ChestType, bool),
        ASK_ROW(OnAddChestView, DoFireAddChestViewEvent, ChestType, ChestViewStruct),
        // Mini live-ops
        QUERY_ROW(OnCanShowLiveOpsView, DoFireCanShowLiveOpsViewEvent, bool),
        QUERY_ROW(IsMiniLiveOpsEventComplete, DoFireIsMiniLiveOpsEventCompleteEvent, bool),
        QUERY_ROW(OnGetMiniLiveOpsEventPropId, DoFireGetMiniLiveOpsEventPropIdEvent, int),
        QUERY_ROW(OnGetMiniLiveOpsPropsData, DoFireGetMiniLiveOpsPropsDataEvent, MiniLiveOpsPropCollectionModel),
        QUERY_ROW(OnGetMiniLiveOpsPropCollectionView, DoFireGetMiniLiveOpsPropCollectionViewEvent,
                  MiniLiveOpsPropCollectionViewData),
        QUERY_ROW(OnGetRewardIconPosition, DoFireLiveOpsGetRewardIconPositionEvent, eng::Vector3),
        // Power ball, props packs and mini tray
        QUERY_ROW(HasPowerBall, DoFireHasPowerBallEvent, bool),
        QUERY_ROW(CanShowPowerBall, DoFireCanShowPowerBallEvent, bool),
        QUERY_ROW(IsPowerBallRvAvailable, DoFireIsPowerBallRvAvailableEvent, bool),
        QUERY_ROW(IsPowerBallPurchased, DoFireIsPowerBallPurchasedEvent, bool),
        QUERY_ROW(OnGetCurrentPropPack, DoFireGetCurrentPropPackEvent, PellunKit::Events::CurrentPropPackEventData),
        ASK_ROW(OnShowRvPropOffer, DoFireShowRvPropOfferEvent, bool, bool),
        QUERY_ROW(IsMiniTrayPurchased, DoFireIsMiniTrayPurchasedEvent, bool),
        QUERY_ROW(IsPermanentMiniTrayPurchased, DoFireIsPermanentMiniTrayPurchasedEvent, bool),
        QUERY_ROW(PurchaseMiniTrayThroughRV, DoFirePurchaseMiniTrayThroughRVEvent, bool),
        // Piggy bank and special offers
        QUERY_ROW(OnCanCrackPiggyBank, DoFireCanCrackPiggyBankEvent, bool),
        QUERY_ROW(CanShowPiggyCrackOption, DoFireCanShowPiggyCrackOptionEvent, bool),
        QUERY_ROW(OnGetPiggyBankProgress, DoFireGetPiggyBankProgressEvent, float),
        QUERY_ROW(OnGetMaxPiggyLimit, DoFireGetMaxPiggyLimitEvent, int),
        QUERY_ROW(OnGetMinCoinsToCrackPiggy, DoFireGetMinCoinsToCrackPiggyEvent, int),
        QUERY_ROW(IsPiggyBankFull, DoFireIsPiggyBankFullEvent, bool),
        QUERY_ROW(IsMiniPiggyPurchased, DoFireIsMiniPiggyPurchasedEvent, bool),
        QUERY_ROW(IsPiggyPurchasedFromMenu, DoFireIsPiggyPurchasedFromMenuEvent, bool),
        QUERY_ROW(OnGetCurrentOfferModel, DoFireGetCurrentOfferModelEvent, OfferModel),
        QUERY_ROW(CanShowSpecialOfferOnMenu, DoFireCanShowSpecialOfferOnMenuEvent, bool),
        QUERY_ROW(CanShowSpecialOfferOnLaunch, DoFireCanShowSpecialOfferOnLaunchEvent, bool),
        QUERY_ROW(AreAllSpecialOffersPurchased, DoFireAreAllSpecialOffersPurchasedEvent, bool),
        // Streak
        QUERY_ROW(IsStreakActive, DoFireIsStreakActiveEvent, bool),
        QUERY_ROW(IsStreakUnlocked, DoFireIsStreakUnlockedEvent, bool),
        QUERY_ROW(CurrentStreakCount, DoFireGetCurrentStreakCountEvent, int),
    };
    return rows;
}

// Clears the hub on both sides of a test. Before it, because listeners left by other code in the
// same process would be called too and could answer a query first. After it, because the tests
// subscribe objects that live on their own stack, and a later firing would call into memory that
// is gone.
struct HubTest : ::testing::Test {
    void SetUp() override { EventManager::ClearAllListeners(); }
    void TearDown() override { EventManager::ClearAllListeners(); }
};

// Walks the catalogue one field at a time. While a row is being tried, its field is the one with a
// probe, so an operation wired to another field leaves the count at 0, and one that fires twice
// makes it 2.
TEST_F(HubTest, EveryFieldHasItsKindAndItsFiringOperationReachesIt) {
    std::map<ObserverType, int> kinds;
    std::set<std::string> names;
    for (const Row& row : Catalogue()) {
        SCOPED_TRACE(row.name);
        // insert reports false in its second part when the name is already in the set. A field
        // copied into two rows would otherwise pass the checks below and merely raise a total.
        EXPECT_TRUE(names.insert(row.name).second) << "listed twice";
        ++kinds[row.kind];
        // Compares the kind that the field was constructed with against the kind implied by the
        // macro, which the compiler cannot do for fields that share a value type.
        EXPECT_EQ(row.field->Type(), row.kind);
        // A new counter for each row, so one wrong row does not spoil the counts of those after
        // it.
        int hits = 0;
        row.subscribe(&hits);
        row.fire();
        EXPECT_EQ(hits, 1);
        // The probe points at the counter of this round, which ends with the closing brace.
        // Clearing the field here keeps that pointer from outliving it and leaves the next row
        // with an empty hub.
        row.field->ClearAllListeners();
    }
    // The totals guard against a row that is dropped by accident or moved to another kind.
    // Together they make 249 rows, and a change to the catalogue has to change the matching number
    // here.
    EXPECT_EQ(kinds[ObserverType::Default], 79);
    EXPECT_EQ(kinds[ObserverType::Parameter], 62);
    EXPECT_EQ(kinds[ObserverType::Callback], 90);
    EXPECT_EQ(kinds[ObserverType::CallbackAndParameter], 18);
}

TEST_F(HubTest, ClearAllListenersEmptiesEveryFieldAndLeavesItUsable) {
    int hits = 0;
    // One counter serves all rows this time. A single field that kept its probe would raise it
    // above 0, which is enough to fail the test, though the number does not say which field it
    // was.
    for (const Row& row : Catalogue()) row.subscribe(&hits);
    EventManager::ClearAllListeners();
    // This also fires the queries when nobody is left to answer, so they have to return normally
    // and not throw.
    for (const Row& row : Catalogue()) row.fire();
    EXPECT_EQ(hits, 0);

    // Subscribing again works at once.
    struct Level {
        // 7 differs from the 0 that an unanswered query gives, so the result below can come from
        // this listener alone.
        int Get() { return 7; }
    } level;
    EventManager::OnGetCurrentLevel += Bind(&level, &Level::Get);
    EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 7);
}

// A field whose clearing fails, to show that the others are still cleared.
struct FailingField : PellunKit::Events::detail::HubField<> {
    // Constructing the field is enough to put it on the list that EventManager::ClearAllListeners
    // works through; the test does not register it by hand. The base class needs a kind, and
    // Default fits a field without values.
    FailingField() : HubField(ObserverType::Default) {}
    // Replaces the clearing that the hub calls on each field, so the exception starts in the
    // middle of the hub's walk.
    void ClearAllListeners() override { throw std::runtime_error("field broken"); }
};

TEST_F(HubTest, AFieldThatFailsToClearIsLoggedAndTheOthersAreStillCleared) {
    std::vector<std::string> lines;
    // Takes messages of every level, so a second report of any kind would show up in the
    // comparison at the end.
    eng::log::SetSink([&](eng::LogLevel, const std::string& m) { lines.push_back(m); });
    {
        // The failing field sits between two working ones: OnStartGame belongs to the hub itself,
        // and "after" is declared behind it. If the walk follows the order of creation, in either
        // direction, stopping at the failure would leave one of the two listeners in place.
        FailingField failing;
        PellunKit::Events::detail::HubField<int> after(ObserverType::Parameter);
        int hits = 0;
        EventManager::OnStartGame += Probe<void()>(&hits, [&hits] { ++hits; });
        after += Probe<void(int)>(&hits, [&hits](int) { ++hits; });
        // The exception must not come out of this call. If it did, the test would end here as
        // failed, before the checks on the other fields.
        EventManager::ClearAllListeners();
        EventManager::DoFireStartGameEvent();
        // This field belongs to the test and has no operation in EventManager, so it is fired
        // directly.
        after.Fire(1);
        EXPECT_EQ(hits, 0);
    }
    // The sink refers to the local list and must not outlive it. Removing it after the inner block
    // means that anything logged while the two fields are destroyed would be caught as well.
    eng::log::SetSink(nullptr);
    // Exactly one line, holding the exception's own text with nothing added.
    EXPECT_EQ(lines, (std::vector<std::string>{"field broken"}));
    EventManager::ClearAllListeners();  // the test's fields left the list with their lifetime
}

// A query that nobody answers returns a default-made answer and does not fail. Code that asks must
// be ready for it: a level of 0 or a false looks the same whether a listener gave it or none was
// there.
TEST_F(HubTest, QueriesWithoutAnswererGiveTheDefault) {
    EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 0);
    EXPECT_FALSE(EventManager::DoFireIsRvLoadedEvent());
    // The braces build an AdEventData with an empty callback. False here means that no listener
    // took the request, so nothing was shown.
    EXPECT_FALSE(EventManager::DoFireShowAdEvent({Ads::AdType::RewardedVideo, "free_coins", {}}));
    // A default ObjectId marks a view handle that refers to no object. The record itself still
    // comes back by value and can be read.
    EXPECT_TRUE(EventManager::DoFireGetStarViewEvent().StarsView.Id() == eng::ObjectId{});
    EXPECT_TRUE(EventManager::DoFireGetLevelChestTutorialViewEvent().BoostTutorialView.Id() == eng::ObjectId{});
    // The record arrives, but the pointer inside it is null, so it has to be checked before use
    // even though the query itself succeeded.
    EXPECT_EQ(EventManager::DoFireGetLevelBoostEvent(LevelBoostType::Hint).LevelBoost, nullptr);
    EXPECT_EQ(EventManager::DoFireGetLivesTimeLeftEvent(), eng::TimeSpan());
    EXPECT_TRUE(EventManager::DoFireGetHintEvent().Hint.empty());
}

TEST_F(HubTest, TheTwoHideOperationsReachDifferentFields) {
    std::vector<std::string> calls;
    struct Screens {
        // Both methods write into one list, so the comparison at the end covers the order of the
        // calls and their number as well as their targets.
        std::vector<std::string>* calls;
        void HideView() { calls->push_back("recent"); }
        void HideViewWithId(Views id) { calls->push_back(eng::EnumName(id)); }
    } screens{&calls};
    EventManager::OnHideView += Bind(&screens, &Screens::HideView);
    EventManager::OnHideViewWithId += Bind(&screens, &Screens::HideViewWithId);
    // The two calls share a name, and the argument alone decides which field is fired. If the form
    // with an argument fired OnHideView too, the list would hold a second "recent".
    EventManager::DoFireHideViewEvent();
    EventManager::DoFireHideViewEvent(Views::Settings);
    EXPECT_EQ(calls, (std::vector<std::string>{"recent", "Settings"}));
}

TEST_F(HubTest, GetHintWithoutArgumentAsksForMinusOne) {
    struct Tips {
        // Starts at 0, which is neither of the numbers expected below, so a listener that was not
        // called cannot pass for one that received -1.
        int asked = 0;
        HintModel GetHint(int id) {
            asked = id;
            return {"tip"};
        }
    } tips;
    EventManager::OnGetHint += Bind(&tips, &Tips::GetHint);
    EXPECT_EQ(EventManager::DoFireGetHintEvent().Hint, "tip");
    EXPECT_EQ(tips.asked, -1);
    // An explicit number reaches the listener unchanged; -1 stands in just when the argument is
    // left out.
    EventManager::DoFireGetHintEvent(3);
    EXPECT_EQ(tips.asked, 3);
}

// A query gives back one answer even with several listeners, and the earliest subscription decides
// it. The test looks at the answer alone and does not say whether the second listener was called
// as well.
TEST_F(HubTest, TheFirstAnswererAnswersUntilItLeaves) {
    struct Answer {
        int value;
        int Get() { return value; }
    } first{1}, second{2};
    EventManager::OnGetCurrentLevel += Bind(&first, &Answer::Get);
    EventManager::OnGetCurrentLevel += Bind(&second, &Answer::Get);
    EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 1);
    // Bind makes a new delegate here, not the one that was added. Removal works because delegates
    // for the same object and the same method count as equal, so a listener can leave without
    // keeping the delegate it subscribed with. The objects matter too: "second" uses the same
    // method and stays.
    EventManager::OnGetCurrentLevel -= Bind(&first, &Answer::Get);
    EXPECT_EQ(EventManager::DoFireGetCurrentLevelEvent(), 2);
}

// Firing does not catch what a listener throws, unlike clearing, which logs a failure and carries
// on. Code that fires an event therefore has to expect exceptions from code it does not know.
TEST_F(HubTest, AListenerErrorReachesTheFirer) {
    struct Failing {
        void Load() { throw std::runtime_error("broken"); }
    } failing;
    EventManager::OnStartGame += Bind(&failing, &Failing::Load);
    EXPECT_THROW(EventManager::DoFireStartGameEvent(), std::runtime_error);
}

// Uses TEST and not the fixture, because it just builds records and touches no field of the hub.
TEST(HubRecordTest, DefaultsAreEmptyAndConstructorsKeepTheirDefaults) {
    // A const object without an initializer compiles only if its type leaves no member
    // uninitialized or supplies its own default constructor. The const thus makes the compiler
    // help with what the checks below read.
    const PellunKit::Events::AdEventData none;
    EXPECT_EQ(none.AdType, Ads::AdType::Interstitial);
    EXPECT_TRUE(none.Placement.empty());
    EXPECT_FALSE(none.CallBack);
    EXPECT_EQ(none.InterstitialType, Ads::InterstitialType::Menu);
    // Joined with "or", so one flag that starts as true fails the check.
    EXPECT_FALSE(none.InvokeCallbackOnClose || none.ForceShow || none.IsInGameAd);

    const PellunKit::Events::AdEventData video(Ads::AdType::RewardedVideo, "skip_level", [](bool) {});
    EXPECT_EQ(video.InterstitialType, Ads::InterstitialType::Menu);
    // The constructor turns this flag on when it is left out, whereas the default-made record
    // above has it off. The two ways of building a record are not interchangeable here.
    EXPECT_TRUE(video.InvokeCallbackOnClose);
    EXPECT_FALSE(video.ForceShow || video.IsInGameAd);
    EXPECT_TRUE(video.CallBack);

    // The purchase request takes its parameters in another order than its fields.
    const PellunKit::Events::LevelBoostPurchaseEventData purchase(LevelBoostType::Freeze, BoostPurchaseType::RewardedAd,
                                                                  LevelBoostPlacement::Menu);
    EXPECT_EQ(purchase.Placement, LevelBoostPlacement::Menu);
    // The field carries the same name as its type: after the dot it is the member, and on the
    // right it is the enum. Reading each field by name shows that every argument landed where it
    // belongs, whatever the order of the parameters.
    EXPECT_EQ(purchase.LevelBoostType, LevelBoostType::Freeze);
    EXPECT_EQ(purchase.BoostPurchaseType, BoostPurchaseType::RewardedAd);
    // The callback was left out of the call, so it is empty and must be tested before it is
    // invoked.
    EXPECT_FALSE(purchase.CallBack);

    const LevelDataModel level;
    EXPECT_EQ(level.LevelId, 0);
    // The defaults reach into nested records too: GameType is a member record here, and its name
    // starts empty.
    EXPECT_TRUE(level.GameType.GameName.empty());
    EXPECT_FALSE(level.IsVIP || level.IsHardLevel);
    EXPECT_EQ(level.LevelType, LevelType::Normal);

    const DailyChallengeViewData challenge;
    // The handler is a plain null, while the calendar and progress records beside it are usable
    // straight away, with no weeks and a progress of 0.
    EXPECT_EQ(challenge.DailyChallengeViewHandler, nullptr);
    EXPECT_TRUE(challenge.CalendarViewData.WeeksData.empty());
    EXPECT_EQ(challenge.ProgressViewData.Progress, 0);
    // The cast compares the number behind the enum, so the test does not depend on which name, if
    // any, the enum gives to 0.
    EXPECT_EQ(static_cast<int>(MiniLiveOpsEventModel{}.EventId), 0);
    // A request to show a view may come without a model, so a reader has to ask has_value before
    // taking it out.
    EXPECT_FALSE(UIViewDataModel{}.ViewModel.has_value());
}

}  // namespace
