// Who answers and who hears on the hub while the real game runs. A question nobody answers falls back on its empty
// answer and a notification nobody hears is lost, both without a word, so each field's answerer or listener is
// checked where the player can reach its asker or firer: on the home screen, on the pre-level screen and in a level.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "kit/events/event_manager.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using quorrel::drive::Driver;

// Turns each hub field into a row that can be checked: its name and a way to read how many
// subscribers it has now. The tables below group rows by where subscribers must exist: for the
// whole run, on the home screen, on the pre-level screen, in a level, or nowhere. One test then
// drives a single game through those places in order and hands each table to a checking function
// on arrival. The rows read the hub's own static fields, so a table means something only while the
// game is in the matching place.
struct Field {
    // Points at the string literal the macro makes from the field's identifier, so it stays valid
    // for the whole program. The failure message needs it, because the checked expression reads
    // the same for every row.
    const char* name;
    // Called at check time and not when the table is built, so one row can give different counts
    // at home and in a level. Each lambda has its own type, and std::function lets them share one
    // vector. Building the tables before main also reads nothing from the hub, so the order in
    // which static objects are initialised does not matter here.
    std::function<size_t()> count;
};
using Fields = std::vector<Field>;

// For questions, whose subscribers return a value to the asker. The macro is needed because the
// identifier is used twice, once as text and once as code: ANSWERS(OnIsHardLevel) gives the name
// "OnIsHardLevel" and a lambda reading EventManager::OnIsHardLevel.AnswererCount(). A field
// renamed on the hub therefore stops the build here until its row follows.
#define ANSWERS(field)                                             \
    Field {                                                        \
#field, [] { return EventManager::field.AnswererCount(); } \
    }
// The counterpart for notifications, which count listeners. Both macros give the same row type, so
// a table such as kHome can mix questions and notifications, and the checks need not tell them
// apart.
#define HEARS(field)                                               \
    Field {                                                        \
#field, [] { return EventManager::field.ListenerCount(); } \
    }

// Answered by the controllers the game flow builds once per run: one answerer each, wherever the player is.
const Fields kRunAnswers = {ANSWERS(OnGetCurrentLevel),
                            ANSWERS(OnGetCurrentLevelType),
                            ANSWERS(OnIsHardLevel),
                            ANSWERS(OnGetGameLevel),
                            ANSWERS(OnGetGameLevelData),
                            ANSWERS(OnGetLevelData),
                            ANSWERS(OnGetGameToAssign),
                            ANSWERS(OnGetCurrentGameData),
                            ANSWERS(OnIsVipGamePlayed),
                            ANSWERS(OnGetTotalLevels),
                            ANSWERS(OnGetTotalVipLevels),
                            ANSWERS(GetGameAlreadyLoaded),
                            ANSWERS(GetLevelAttempts),
                            ANSWERS(IsPayingUser),
                            ANSWERS(IsOutOfSlotsRvWatched),
                            ANSWERS(IsOutOfTimeRvWatched),
                            ANSWERS(OnGetOpenViewsCount),
                            ANSWERS(IsOnlyViewActive),
                            ANSWERS(OnGetUICamera),
                            ANSWERS(OnGetHint),
                            ANSWERS(OnShowAd),
                            ANSWERS(IsRvLoaded),
                            ANSWERS(IsRemoveAdsPurchased),
                            ANSWERS(CanShowRemoveAdsOption),
                            ANSWERS(IsDailyChallengeUnlocked),
                            ANSWERS(IsTodaysChallengeCompleted),
                            ANSWERS(OnGetTodaysChallengeIndex),
                            ANSWERS(OnGetCurrentChallengeIndex),
                            ANSWERS(OnGetDailyChallengeId),
                            ANSWERS(OnGetDailyChallengeWins),
                            ANSWERS(OnLoadDailyChallengesView),
                            ANSWERS(OnGetDailyChallengeProgressData),
                            ANSWERS(OnGetDailyChallengeRewardData),
                            ANSWERS(OnCanConsumeLimitedItem),
                            ANSWERS(OnGetRemainingLimitedItems),
                            ANSWERS(OnGetLimitRefillRemainingTime),
                            ANSWERS(GetCurrentGameLives),
                            ANSWERS(HandleCanUseLife),
                            ANSWERS(HandleOutOfLives),
                            ANSWERS(GetRefillLivesCost),
                            ANSWERS(GetUnlimitedLivesState),
                            ANSWERS(GetLivesTimeLeft),
                            ANSWERS(OnGamePausedForOffer),
                            ANSWERS(OnCanUnlockChest),
                            ANSWERS(OnCanShowLiveOpsView),
                            ANSWERS(IsMiniLiveOpsEventComplete),
                            ANSWERS(OnGetMiniLiveOpsEventPropId),
                            ANSWERS(OnGetMiniLiveOpsPropsData),
                            ANSWERS(HasPowerBall),
                            ANSWERS(CanShowPowerBall),
                            ANSWERS(IsPowerBallRvAvailable),
                            ANSWERS(IsPowerBallPurchased),
                            ANSWERS(IsMiniTrayPurchased),
                            ANSWERS(IsPermanentMiniTrayPurchased),
                            ANSWERS(PurchaseMiniTrayThroughRV),
                            ANSWERS(OnCanCrackPiggyBank),
                            ANSWERS(CanShowPiggyCrackOption),
                            ANSWERS(OnGetPiggyBankProgress),
                            ANSWERS(OnGetMaxPiggyLimit),
                            ANSWERS(OnGetMinCoinsToCrackPiggy),
                            ANSWERS(IsPiggyBankFull),
                            ANSWERS(IsMiniPiggyPurchased),
                            ANSWERS(IsPiggyPurchasedFromMenu),
                            ANSWERS(OnGetCurrentOfferModel),
                            ANSWERS(CanShowSpecialOfferOnMenu),
                            ANSWERS(CanShowSpecialOfferOnLaunch),
                            ANSWERS(AreAllSpecialOffersPurchased),
                            ANSWERS(IsStreakActive),
                            ANSWERS(IsStreakUnlocked),
                            ANSWERS(CurrentStreakCount)};

// Heard by the controllers and components that live for the whole run.
const Fields kRunListeners = {HEARS(OnApplicationPause),
                              HEARS(OnApplicationWillPause),
                              HEARS(OnApplicationResume),
                              HEARS(OnCurrencyDeducted),
                              HEARS(OnLoadHomeView),
                              HEARS(OnLoadNextLevel),
                              HEARS(OnPreLoadGame),
                              HEARS(OnLoadGame),
                              HEARS(OnStartGame),
                              HEARS(OnPauseGame),
                              HEARS(OnResumeGame),
                              HEARS(OnStopGame),
                              HEARS(OnFailGame),
                              HEARS(OnCompleteGame),
                              HEARS(OnRestartGame),
                              HEARS(OnGameplaySceneLoaded),
                              HEARS(OnForceReloadGame),
                              HEARS(OnUpdateLevelProgress),
                              HEARS(OnGameLoadingComplete),
                              HEARS(OnAddLevelData),
                              HEARS(OnAddGameLevelData),
                              HEARS(OnSetVipGameInteval),
                              HEARS(OnShowView),
                              HEARS(OnPrepareView),
                              HEARS(OnHideView),
                              HEARS(OnHideViewWithId),
                              HEARS(OnHideAllViews),
                              HEARS(OnShowFloater),
                              HEARS(OnLevelAttempt),
                              HEARS(OnClearLevelAttempts),
                              HEARS(OnOutOfTimeRvWatched),
                              HEARS(OnOutOfSlotsRvWatched),
                              HEARS(OnLoadBannerAd),
                              HEARS(OnHideAd),
                              HEARS(OnInterstitialShown),
                              HEARS(OnAdShown),
                              HEARS(OnRewardedVideoAdShown),
                              HEARS(OnResetInGameInterTime),
                              HEARS(OnRemoveAdsPurchased),
                              HEARS(OnLevelStartAnalytics),
                              HEARS(OnLevelFailAnalytics),
                              HEARS(OnLevelCompleteAnalytics),
                              HEARS(OnLevelAbandonedAnalytics),
                              HEARS(OnAdShownAnalytics),
                              HEARS(OnInAppPurchasedAnalytics),
                              HEARS(OnAddDailyChallengeData),
                              HEARS(OnAddDailyChallengeRewardData),
                              HEARS(OnStartTodaysChallenge),
                              HEARS(OnShowDailyChallengeRewardView),
                              HEARS(OnConsumeLimitedItem),
                              HEARS(ConsumeGameLife),
                              HEARS(OnAddLives),
                              HEARS(PurchaseRefillLives),
                              HEARS(HandleCanRefill),
                              HEARS(HandleGiveUpLife),
                              HEARS(OnShowGamePauseView),
                              HEARS(OnGameOfferResumeClicked),
                              HEARS(OnAddChestData),
                              HEARS(OnAddMiniLiveOpsData),
                              HEARS(OnAddSpecialMiniLiveOpsData),
                              HEARS(OnMiniLiveOpsItemCollected),
                              HEARS(OnGetLiveOpsViewData),
                              HEARS(OnSetLiveOpsInfoViewData),
                              HEARS(OnMiniLiveOpsInfoViewClosed),
                              HEARS(OnMiniLiveOpsBarClicked),
                              HEARS(OnLiveOpsEventClaim),
                              HEARS(PowerBallPermanentPurchased),
                              HEARS(OnGetPowerBallClicked),
                              HEARS(OnAddHintData),
                              HEARS(ShowMiniTrayOffer),
                              HEARS(MiniTrayPurchased),
                              HEARS(PermanentMiniTrayPurchased),
                              HEARS(OnShowSpecialOffer),
                              HEARS(OnShowSpecialOfferInGame),
                              HEARS(OnCloseMenuSpecialOffer),
                              HEARS(OnShowRateUsDialogue)};

// The home screen's panels answer and hear while it is shown.
const Fields kHome = {ANSWERS(OnAddChestView),
                      ANSWERS(OnMainMenuAnimateCash),
                      ANSWERS(OnAnimateCash),
                      ANSWERS(OnGetScrollSnapper),
                      ANSWERS(OnGetRewardIconPosition),
                      HEARS(OnUpdateCurrency),
                      HEARS(OnTweenStartButton),
                      HEARS(OnShowMainMenu),
                      HEARS(OnSetPlayButtonStatus),
                      HEARS(OnShowGameMenuView),
                      HEARS(OnScrollSnap),
                      HEARS(OnHideLiveOpsView),
                      HEARS(OnLoadPremiumPropMenuObject),
                      HEARS(OnUnLoadPremiumPropMenuObject),
                      HEARS(OnGameLivesChange),
                      HEARS(OnLifeTimeLeft),
                      HEARS(OnUnlimitedLivesStateChange),
                      HEARS(OnLivesAnimate),
                      HEARS(OnOpenTutorialChest),
                      HEARS(OnShowChestTutorial),
                      HEARS(PiggyBankPurchased),
                      HEARS(OnUpdateNewOffer),
                      HEARS(OnAllSpecialOffersPurchased)};

// The pre-level screen's boosters, their tutorials and the level's booster controllers.
const Fields kPreLevel = {ANSWERS(GetLevelBoost),           ANSWERS(OnGetBoostTutorialTriggerData),
                          ANSWERS(OnGetMagnetTutorialView), ANSWERS(OnGetExtendTutorialView),
                          HEARS(OnSetGameplayHeader),       HEARS(OnLevelBoostViewClosed),
                          HEARS(UpdateLevelBoostsView),     HEARS(BuyLevelBoost)};

// A level under way: the match, its parts, the in-level screen and the level-scoped controllers.
const Fields kLevel = {ANSWERS(OnIsChallengeLevel),
                       ANSWERS(OnGetCurrentDifficultyTier),
                       ANSWERS(GetClockView),
                       ANSWERS(OnGetStarView),
                       ANSWERS(OnGetAppreciationBannerView),
                       ANSWERS(OnGetCameraAdjustedValue),
                       ANSWERS(OnGetPowerUpsRvViewData),
                       ANSWERS(OnGetStarPositionInUI),
                       ANSWERS(OnGetLevelStars),
                       ANSWERS(OnGetLeaderBoardStars),
                       ANSWERS(GetCanUseShuffleBoost),
                       ANSWERS(CanAddHintPropInTray),
                       ANSWERS(GetLevelBoost),
                       ANSWERS(OnGetHintBoostView),
                       ANSWERS(OnGetFreezeBoostView),
                       ANSWERS(OnSkipLevel),
                       ANSWERS(HasPlayerUsedFreeSkip),
                       ANSWERS(CanShowSkipInGame),
                       ANSWERS(CanShowSkipInLevelFail),
                       ANSWERS(IsSkipUsed),
                       ANSWERS(OnIsTutorialActive),
                       ANSWERS(OnGetBoostTutorialTriggerData),
                       ANSWERS(OnGetHintTutorialView),
                       ANSWERS(OnGetFreezeTutorialView),
                       ANSWERS(OnGetMiniLiveOpsPropCollectionView),
                       ANSWERS(OnGetCurrentPropPack),
                       ANSWERS(OnShowRvPropOffer),
                       HEARS(OnApplicationWillQuit),
                       HEARS(OnClearLevelState),
                       HEARS(SetGameplayInputBlocker),
                       HEARS(SetGameplayHeaderPosition),
                       HEARS(OnSetGameplayHeader),
                       HEARS(OnPauseGameplay),
                       HEARS(OnResumeGameplay),
                       HEARS(OnFreezeStateChanged),
                       HEARS(OnPauseClock),
                       HEARS(OnResumeClock),
                       HEARS(OnPauseOrbMovement),
                       HEARS(OnResumeOrbMovement),
                       HEARS(OnBannerAdStateUpdated),
                       HEARS(BuyLevelBoost),
                       HEARS(UpdateLevelBoostsView),
                       HEARS(OnShowBoostInfoView),
                       HEARS(OnMoveGameplayBoosts),
                       HEARS(OnLevelBoostPurchase),
                       HEARS(OnAddRewardedBoosters),
                       HEARS(CanSpawnProp),
                       HEARS(OnAddStarsWithMultiplier),
                       HEARS(OnResetLifeTimeStars),
                       HEARS(OnCheckForPackUnlock),
                       HEARS(MiniTrayRemoved),
                       HEARS(OnGameOfferClosed)};

// Asked, yet answered by nothing in the game: the asker copes with the empty record.
const Fields kUnanswered = {ANSWERS(OnGetLevelChestTutorialView), ANSWERS(OnGetStarChestTutorialView)};

#undef ANSWERS
#undef HEARS

// Every field of `fields` has at least one subscriber (exactly one with `once`) at `where`.
void ExpectSubscribed(const Fields& fields, const char* where, bool once = false) {
    // The expectations inside are not fatal, so the loop runs to the end of the table and one run
    // reports every field that lacks a subscriber, not just the first.
    for (const Field& f : fields) {
        // A missing subscriber fails in both modes, and `once` also fails on a surplus. With
        // counts of 0, 1 and 2, the strict form accepts only 1, while the loose form accepts 1 and
        // 2. The strict form suits a question, since its asker gets one answer back; a
        // notification may well have several listeners.
        if (once)
            EXPECT_EQ(f.count(), 1u) << f.name << " " << where;
        else
            EXPECT_GE(f.count(), 1u) << f.name << " " << where;
    }
}
// The reverse check, which keeps kUnanswered true to its name. If a controller or view starts
// answering one of these questions, the count becomes 1 and the test fails, a sign that the row
// belongs in the table for the place where the answer is given.
void ExpectUnanswered(const char* where) {
    // The place is part of the message because the same rows are checked twice in one run, and the
    // name alone would not tell which pass failed.
    for (const Field& f : kUnanswered) EXPECT_EQ(f.count(), 0u) << f.name << " " << where;
}

// A single test walks all the places, since each is reached from the one before: home, pre-level
// screen, level. Moving between them uses ASSERT, because the tables for a place nobody reached
// would fail row by row and bury the cause. The tables use EXPECT, so a gap at home does not hide
// the results from the level.
TEST(HubWiring, EachFieldIsAnsweredAndHeardWhereThePlayerReachesIt) {
    // One driver serves the whole walk. A plain TEST has no fixture to hold it, so it lives in the
    // body and must outlast the last check.
    Driver d{{}};
    // A player far enough on for every feature, at home, whose next level opens the pre-level screen.
    play_test::LaunchPlayer(d, 30,
                            {{"isAlreadyLoaded", "0"}, {"GameLives", "5"}, {"OfferedLevelBoosterKeyNormal", "-1"}});
    // A fatal assertion inside a helper returns only from that helper, so a failed launch has to
    // be caught here or the test would go on without a running game. The level passed to the
    // launch counts from zero: the home test passes 8 and sees "09", so 30 puts this player on
    // level 31.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Gives the home screen time to open and its panels time to subscribe before anything is
    // counted.
    d.Wait(3);
    // With no level in progress the launch should end at home. If another screen came up instead,
    // the kHome rows below would say nothing about the wiring.
    ASSERT_TRUE(play_test::IsOpen("GameMenu"));
    // Strict, because these answerers are meant to be built once per run. A count of 2 already at
    // home would mean that something subscribed twice during the launch.
    ExpectSubscribed(kRunAnswers, "at home", true);
    // The loose form: several parts of the game may listen to one notification, and only silence
    // is a failure.
    ExpectSubscribed(kRunListeners, "at home");
    // Has to run before play is tapped, as these rows hold only while the home screen is shown.
    // The home test sees the same limit from the other side: its coin animation is taken at home
    // and refused during a level.
    ExpectSubscribed(kHome, "at home");
    // Checked here as well as in the level, so that an answerer living in only one of the two
    // places is still noticed.
    ExpectUnanswered("at home");

    // The five lives given at launch matter here: with none left, play opens the offer to buy
    // lives and the walk would stop at that popup.
    ASSERT_TRUE(play_test::Tap(d, "StartButton"));
    // The screen must be up before its table is read. A player sent straight into the level would
    // fail here, with the cause plain.
    ASSERT_TRUE(play_test::WaitForScreen(d, "LevelBoosters"));
    // Some of these rows, such as GetLevelBoost and BuyLevelBoost, also stand in kLevel. They are
    // checked again there, because being subscribed on this screen does not prove they are
    // subscribed during play.
    ExpectSubscribed(kPreLevel, "on the pre-level screen");

    // Getting from the pre-level screen into the level is left to this helper, and the remaining
    // tables depend on it having succeeded.
    ASSERT_TRUE(play_test::WaitForLevel(d));
    // The second pass tests the "once per run" rule across a change of place. A count of 0 would
    // mean an answerer went away with the home screen, and 2 that entering the level added another
    // beside the first.
    ExpectSubscribed(kRunAnswers, "in a level", true);
    // Shows that the run-long listeners outlived the home screen; one tied to it by mistake would
    // pass the first time and fail here.
    ExpectSubscribed(kRunListeners, "in a level");
    // Valid only from here on, since these subscribers belong to the level and its screen. kHome
    // is not repeated, as its panels need not be listening now.
    ExpectSubscribed(kLevel, "in a level");
    // Repeated because a level brings its own views and controllers, any of which could have begun
    // to answer.
    ExpectUnanswered("in a level");
    // Read last, after the game has passed through all three places. Subscriber counts can be
    // right while the game still reports errors on the way, so this is a separate condition.
    EXPECT_EQ(d.Errors(), 0);
}

}  // namespace
