// The two revive screens and their panel in the real game, opened on a level with a stand-in for the level-end
// flow: what each button does, when the video is offered, the countdown, the streak warning and the limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "level_features/revive/hold_to_see_button.h"
#include "tests/level_features/revive_fakes.h"
#include "tools/drive/driver.h"

namespace {

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;
using quorrel::drive::Driver;
using revive_test::FakeAds;
using revive_test::IsOpen;
using revive_test::Showing;
using revive_test::Shown;

// The level-end flow as the screens see it: records each choice.
struct FakeFlow : Pellun::Casual::Quorrel::IClockExtraTimeHandler, Pellun::Casual::Quorrel::ITrayClearHandler {
    std::vector<std::string> calls;
    void GiveExtraTime(bool revive, bool home) override { calls.push_back(Call("time", revive, home)); }
    void ClearTray(bool revive, bool home) override { calls.push_back(Call("tray", revive, home)); }
    // The words the tests compare with: ("time", false, true) gives "time give up home", and
    // ("tray", true, false) gives "tray revive".
    static std::string Call(const char* kind, bool revive, bool home) {
        return std::string(kind) + (revive ? " revive" : " give up") + (home ? " home" : "");
    }
};

// What the hub is told and asked around a revive screen.
struct Hub {
    // These three are read anew at each question, so a test can change an answer while a screen is
    // open.
    int streak = 0;
    bool challenge = false, paying = false;
    std::vector<std::string> floaters, sinks;
    int GetStreak() { return streak; }
    bool IsChallenge() { return challenge; }
    bool IsPaying() { return paying; }
    void Floater(FloaterText f) { floaters.push_back(f.Text); }
    void Sink(CurrencyDeductionData d) { sinks.push_back(d.Placement + " " + std::to_string(d.AmountUsed)); }
};

// One row of the table in which the twins differ.
struct Twin {
    // The kind must equal the word FakeFlow records for this screen's handler. The sink is the
    // placement heard with a coin payment, and limitKey is the saved value that counts the day's
    // videos.
    Views id;
    const char* screen;
    const char* kind;
    const char* video;
    const char* sink;
    const char* limitKey;
};
const Twin kOutOfTime{Views::OutOfTime, "OutOfTime",          "time",
                      "out_of_time",    "Out_Of_Time_Revive", "OutOfTimeDailyLimitConsumed"};
const Twin kSpaceFull{Views::SpaceFull, "SpaceFull",           "tray",
                      "out_of_slots",   "Out_Of_Slots_Revive", "OutOfSlotsDailyLimitConsumed"};

class ReviveScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(d.Launch(error)) << error;
        d.Wait(8);  // the first launch's loading, into the tutorial level
        ads.Install();
        // The three questions lose their existing listeners first, so that Hub alone gives the
        // answer. The floater and deduction events further down are only listened to, next to
        // whatever else hears them.
        EventManager::CurrentStreakCount.ClearAllListeners();
        EventManager::CurrentStreakCount += Bind(&hub, &Hub::GetStreak);
        EventManager::OnIsChallengeLevel.ClearAllListeners();
        EventManager::OnIsChallengeLevel += Bind(&hub, &Hub::IsChallenge);
        EventManager::IsPayingUser.ClearAllListeners();
        EventManager::IsPayingUser += Bind(&hub, &Hub::IsPaying);
        EventManager::OnShowFloater += Bind(&hub, &Hub::Floater);
        EventManager::OnCurrencyDeducted += Bind(&hub, &Hub::Sink);
    }
    void TearDown() override {
        // Unbound while the game is still there, then the whole test is held to zero logged
        // errors, whatever else it checked.
        ads.Remove();
        EXPECT_EQ(d.Errors(), 0);
    }
    void Open(const Twin& twin) {
        // std::any gives a value back only as the exact type it was stored as. Each pointer is
        // therefore cast to the interface its screen expects; a plain FakeFlow* would end in
        // std::bad_any_cast.
        std::any model;
        if (twin.id == Views::OutOfTime)
            model = static_cast<Pellun::Casual::Quorrel::IClockExtraTimeHandler*>(&flow);
        else
            model = static_cast<Pellun::Casual::Quorrel::ITrayClearHandler*>(&flow);
        EventManager::DoFireShowViewEvent(UIViewDataModel(twin.id, model));
        // Time for the buttons to scale in, since Shown() wants more than 0.9 of full size. This
        // wait already counts towards the countdown.
        d.Wait(0.6);
    }
    void Tap(const char* name) {
        std::string error;
        ASSERT_TRUE(d.Tap(name, error)) << error;
        d.Wait(0.1);
    }
    // Read from the configuration at each call, so the waits follow a test that changes the
    // duration.
    static float Countdown() { return Configs::ViewConfigs->AdButtonDuration; }
    // From the show: the countdown has run out and retry and home have come in.
    void WaitForTheGiveUpButtons() { d.Wait(Countdown() + 0.5); }
    // The fill of a bar of the open screen `screen`, by its path there.
    static float Fill(const char* screen, const char* path) {
        // A missing screen or bar gives -1, which lies outside a fill's range of 0 to 1, so the
        // caller's comparison fails instead of a null pointer being followed.
        eng::Node* root = Driver::FindActive(screen);
        eng::Node* bar = root ? root->Find(path) : nullptr;
        return bar ? bar->GetComponent<eng::Image>()->fillAmount : -1;
    }
    static void SetCoins(double coins) {
        // Deducts the difference to the wanted balance: from 500 to 300 it takes 200, and from 0
        // to 299 it deducts -299, which adds coins.
        CurrencyManager::DeductCurrency(Currency::Cash, CurrencyManager::GetCurrency(Currency::Cash) - coins);
    }

    Driver d{{}};
    FakeAds ads;
    FakeFlow flow;
    Hub hub;
};

TEST_F(ReviveScreens, TheVideoIsOfferedWhileItsBarDrainsThenRetryAndHomeTakeItsPlace) {
    // Both screens must pass the same checks; the one difference allowed here is HoldToSee, which
    // belongs to the out-of-time screen alone.
    for (const Twin& twin : {kOutOfTime, kSpaceFull}) {
        SCOPED_TRACE(twin.screen);
        Open(twin);
        ASSERT_TRUE(IsOpen(twin.screen));
        EXPECT_TRUE(Showing("300"));
        EXPECT_TRUE(Showing("FREE"));
        EXPECT_TRUE(Showing("DAILY FREE"));
        EXPECT_TRUE(Showing("RETRY"));
        EXPECT_TRUE(Shown("BuyButton"));
        EXPECT_TRUE(Shown("AdButton"));
        EXPECT_FALSE(Shown("RetryButton"));
        EXPECT_FALSE(Shown("HomeButton"));
        EXPECT_EQ(Driver::FindActive("HoldToSee") != nullptr, twin.id == Views::OutOfTime);
        // The bounds below are wide because the bar has already been draining during the wait in
        // Open, so it is somewhat past half way.
        d.Wait(Countdown() / 2);
        const float fill = Fill(twin.screen, "Container/AdButton/Countdown/Fill");
        EXPECT_GT(fill, 0.1f);
        EXPECT_LT(fill, 0.9f);
        EXPECT_TRUE(Shown("AdButton"));
        // The extra half second lets the video button scale out and the other two scale in after
        // the bar is empty.
        d.Wait(Countdown() / 2 + 0.5);
        EXPECT_FALSE(Shown("AdButton"));
        EXPECT_TRUE(Shown("RetryButton"));
        EXPECT_TRUE(Shown("HomeButton"));
        EXPECT_TRUE(Shown("BuyButton"));
        // Running out of time only swaps the buttons. It must not give the level up on the
        // player's behalf.
        EXPECT_TRUE(flow.calls.empty());
        // FakeFlow only records, so the test has to hide the screen itself before the next one
        // opens.
        EventManager::DoFireHideViewEvent(twin.id);
        d.Wait(0.3);
    }
    // With no countdown at all the video button is replaced as soon as it has come in.
    Configs::ViewConfigs->AdButtonDuration = 0;
    // The duration is set to zero only after the loop, whose half-way checks need a bar that takes
    // time to drain.
    Open(kOutOfTime);
    d.Wait(0.3);
    EXPECT_FALSE(Shown("AdButton"));
    EXPECT_TRUE(Shown("RetryButton"));
    EXPECT_TRUE(Shown("HomeButton"));
}

TEST_F(ReviveScreens, AnEarlierShowsCountdownEndsWithItsShow) {
    // Well above the price of 300, so that the purchase below goes through.
    SetCoins(1000);
    Open(kOutOfTime);
    d.Wait(Countdown() / 2);
    Tap("BuyButton");  // revived mid-countdown; the flow hides the screen
    EventManager::DoFireHideViewEvent(Views::OutOfTime);
    d.Wait(0.5);
    Open(kOutOfTime);  // lost again before the first countdown would have ended
    // With a countdown of C seconds, C + 1.8 have passed since the first show by the end of this
    // wait, but only C / 2 + 0.6 since the second. A timer left over from the first show would
    // have fired by now, while the second is still running.
    d.Wait(Countdown() / 2);
    EXPECT_TRUE(Shown("AdButton")) << "the first show's countdown took the video away";
    EXPECT_FALSE(Shown("RetryButton"));
    d.Wait(Countdown() / 2 + 0.5);
    EXPECT_FALSE(Shown("AdButton"));
    EXPECT_TRUE(Shown("RetryButton"));
}

TEST_F(ReviveScreens, CoinsReviveAtTheExactPriceAndTooFewOnlyTellThePlayer) {
    for (const Twin& twin : {kOutOfTime, kSpaceFull}) {
        SCOPED_TRACE(twin.screen);
        flow.calls.clear();
        hub.floaters.clear();
        // Exactly the price: the purchase must be allowed and leave a balance of 0.
        SetCoins(300);
        Open(twin);
        Tap("BuyButton");
        EXPECT_EQ(flow.calls, std::vector<std::string>{std::string(twin.kind) + " revive"});
        EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 0);
        // Placement and amount as Hub::Sink joins them, for example "Out_Of_Time_Revive 300".
        EXPECT_EQ(hub.sinks.back(), std::string(twin.sink) + " 300");
        EventManager::DoFireHideViewEvent(twin.id);  // as the flow's revive does
        d.Wait(0.3);

        // One coin short. The calls are not cleared after the first half, so a size that stays at
        // 1 shows that no second revive came.
        SetCoins(299);
        Open(twin);
        Tap("BuyButton");
        EXPECT_EQ(flow.calls.size(), 1u) << "revived without the coins";
        EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 299);
        EXPECT_EQ(hub.floaters, std::vector<std::string>{"Out Of Coins"});
        EXPECT_TRUE(IsOpen(twin.screen));
        EXPECT_TRUE(IsOpen("Shop")) << "the shop opens over the screen";
        // The shop lies on top of the revive screen, and both have to go before the next twin
        // opens.
        EventManager::DoFireHideViewEvent(PellunKit::UIView::Views::Shop);
        EventManager::DoFireHideViewEvent(twin.id);
        d.Wait(0.3);
    }
}

TEST_F(ReviveScreens, ARewardedVideoRevivesOnceAndUsesTheDailyLimit) {
    for (const Twin& twin : {kOutOfTime, kSpaceFull}) {
        SCOPED_TRACE(twin.screen);
        flow.calls.clear();
        Open(twin);
        Tap("AdButton");
        // FakeAds calls back from inside ShowAd, so the reward has already been handled when Tap
        // returns and no further wait is needed.
        const FakeAds::Request* request = ads.Last(twin.video);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->data.AdType, Pellun::Casual::Ads::AdType::RewardedVideo);
        // The callback is wanted on close, and the ad is neither forced nor an in-game ad.
        EXPECT_EQ(request->Flags(), "1/0/0");
        EXPECT_EQ(flow.calls, std::vector<std::string>{std::string(twin.kind) + " revive"});
        // Each screen counts under its own key, so the second twin also reaches "1" and not "2".
        EXPECT_EQ(Driver::SavedValue(twin.limitKey), "1");
        EventManager::DoFireHideViewEvent(twin.id);
        d.Wait(0.3);
    }
    // Asked after both rewards, since each screen also has to remember that its own video was
    // watched.
    EXPECT_TRUE(EventManager::DoFireIsOutOfTimeRvWatchedEvent());
    EXPECT_TRUE(EventManager::DoFireIsOutOfSlotsRvWatchedEvent());
}

TEST_F(ReviveScreens, AVideoWithoutARewardChangesNothing) {
    // The two outcomes reach the screen differently: NotLoaded calls back with false, ClosedEarly
    // never calls back. The screen may not depend on getting an answer.
    for (FakeAds::Video video : {FakeAds::Video::NotLoaded, FakeAds::Video::ClosedEarly}) {
        SCOPED_TRACE(static_cast<int>(video));
        ads.video = video;
        Open(kSpaceFull);
        Tap("AdButton");
        EXPECT_TRUE(flow.calls.empty());
        EXPECT_TRUE(IsOpen("SpaceFull"));
        EXPECT_EQ(Driver::SavedValue("OutOfSlotsDailyLimitConsumed"), "");
        // The rest is still on offer: coins now, the give-up buttons once the bar has drained.
        EXPECT_TRUE(Shown("BuyButton"));
        WaitForTheGiveUpButtons();
        EXPECT_TRUE(Shown("RetryButton"));
        EXPECT_TRUE(Shown("HomeButton"));
        EventManager::DoFireHideViewEvent(Views::SpaceFull);
        d.Wait(0.3);
    }
}

TEST_F(ReviveScreens, NoVideoIsOfferedOnceTheDailyLimitIsUsedOrAPayingPlayerRevivedByVideo) {
    struct Case {
        const char* what;
        int used;
        bool paying, watched, offered;
    };
    // Taken from the configuration so that the rows sit right at the edge: limit - 1 uses still
    // offer a video, limit uses do not.
    const int limit = Configs::ViewConfigs->OutOfTimeEndData.DailyLimit;
    // The last three rows show that paying and having watched only withdraw the video together;
    // either one alone leaves it on offer.
    for (Case c :
         {Case{"limit used up", limit, false, false, false}, Case{"one use left", limit - 1, false, false, true},
          Case{"paying, watched", 0, true, true, false}, Case{"paying, not watched", 0, true, false, true},
          Case{"not paying, watched", 0, false, true, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Driver::SetSavedValue("OutOfTimeDailyLimitConsumed", std::to_string(c.used)));
        // Written as "0" too, so that a row does not inherit the "1" of an earlier one. Both
        // values must be in place before the screen opens.
        ASSERT_TRUE(Driver::SetSavedValue("OutOfTimeRvWatched", c.watched ? "1" : "0"));
        hub.paying = c.paying;
        Open(kOutOfTime);
        EXPECT_EQ(Shown("AdButton"), c.offered);
        // Without the video, retry and home are there from the start.
        EXPECT_EQ(Shown("RetryButton"), !c.offered);
        EXPECT_EQ(Shown("HomeButton"), !c.offered);
        EXPECT_TRUE(Shown("BuyButton"));
        EventManager::DoFireHideViewEvent(Views::OutOfTime);
        d.Wait(0.3);
    }
}

TEST_F(ReviveScreens, GivingUpRetriesOrGoesHomeEachWithItsInterstitial) {
    struct Case {
        const char* button;
        const char* call;
        const char* placement;
    };
    for (Case c : {Case{"RetryButton", "tray give up", "inter_level_fail_retry"},
                   Case{"HomeButton", "tray give up home", "inter_level_fail_home"}}) {
        SCOPED_TRACE(c.button);
        flow.calls.clear();
        // The HUD is opened so that its closing can be checked. FakeFlow hides nothing, so the tap
        // itself has to bring down both the HUD and the revive screen.
        EventManager::DoFireShowViewEvent(UIViewDataModel(Views::GameplayHud));
        Open(kSpaceFull);
        WaitForTheGiveUpButtons();
        Tap(c.button);
        EXPECT_EQ(flow.calls, std::vector<std::string>{c.call});
        EXPECT_FALSE(IsOpen("SpaceFull"));
        EXPECT_FALSE(IsOpen("GameplayHud"));
        const FakeAds::Request* request = ads.Last(c.placement);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->data.AdType, Pellun::Casual::Ads::AdType::Interstitial);
        // Not forced, unlike the same placements on the stand-alone level-fail screen, which ask
        // with "0/1/0".
        EXPECT_EQ(request->Flags(), "0/0/0");
        // With no callback, going on cannot depend on how the ad ends.
        EXPECT_FALSE(request->data.CallBack);
    }
}

TEST_F(ReviveScreens, ARunningStreakIsWarnedOfOnceBeforeTheLevelIsGivenUp) {
    // Stays at 2 to the end of the test, so the later loss without a warning cannot be put down to
    // a lost streak.
    hub.streak = 2;
    Open(kOutOfTime);
    WaitForTheGiveUpButtons();
    Tap("RetryButton");
    d.Wait(0.4);
    // The first tap is used up by the warning: no choice reaches the flow, the screen stays open
    // and no interstitial is asked for.
    EXPECT_TRUE(flow.calls.empty());
    EXPECT_TRUE(IsOpen("OutOfTime"));
    ASSERT_NE(Driver::FindActive("StreakInfo"), nullptr);
    EXPECT_TRUE(Showing("Current Streak: <color=#FFCC31>2</color>"));
    // The bar shows the streak out of three, so a streak of 2 fills about 0.67 of it.
    EXPECT_NEAR(Fill("OutOfTime", "Container/StreakInfo/Bar/Fill"), 2.0f / 3, 0.01f);
    EXPECT_TRUE(Shown("RetryButton"));
    EXPECT_TRUE(Shown("HomeButton"));
    EXPECT_FALSE(Shown("AdButton"));
    EXPECT_EQ(ads.Last("inter_level_fail_retry"), nullptr);
    // The warning came from the retry button, yet home now goes straight through: one warning
    // covers both buttons.
    Tap("HomeButton");
    EXPECT_EQ(flow.calls, std::vector<std::string>{"time give up home"});
    EXPECT_NE(ads.Last("inter_level_fail_home"), nullptr);

    // The warning is not shown again on the next loss, and never on a daily challenge.
    flow.calls.clear();
    // No hide event is needed before this, because giving up has already closed the screen.
    Open(kOutOfTime);
    EXPECT_EQ(Driver::FindActive("StreakInfo"), nullptr);
    WaitForTheGiveUpButtons();
    hub.challenge = true;
    Tap("RetryButton");
    EXPECT_EQ(flow.calls, std::vector<std::string>{"time give up"});
}

TEST_F(ReviveScreens, HoldingHoldToSeeFadesThePopupUntilLetGo) {
    Open(kOutOfTime);
    eng::Node* hold = Driver::FindActive("HoldToSee");
    ASSERT_NE(hold, nullptr);
    auto* button = hold->GetComponent<HoldToSeeButton>();
    auto* container = Driver::FindActive("OutOfTime")->Find("Container")->GetComponent<eng::CanvasGroup>();
    eng::PointerEventData e;
    // Press and release are sent to the component separately, so that the button stays held during
    // the wait between them.
    button->OnPointerDown(e);
    d.Wait(0.3);
    // The alpha belongs to the container, so everything in the popup fades together and returns to
    // full on release.
    EXPECT_NEAR(container->GetAlpha(), 0, 0.01f);
    button->OnPointerUp(e);
    d.Wait(0.3);
    EXPECT_NEAR(container->GetAlpha(), 1, 0.01f);
}

TEST_F(ReviveScreens, AScreenOpenedWithoutTheFlowRefusesToOpen) {
    // The first call carries no model and the second an int. Neither holds the handler pointer the
    // screen unpacks, and the throw must not leave a half-opened screen behind.
    EXPECT_THROW(EventManager::DoFireShowViewEvent(UIViewDataModel(Views::OutOfTime)), std::bad_any_cast);
    EXPECT_FALSE(IsOpen("OutOfTime"));
    EXPECT_THROW(EventManager::DoFireShowViewEvent(UIViewDataModel(Views::SpaceFull, 5)), std::bad_any_cast);
    EXPECT_FALSE(IsOpen("SpaceFull"));
}

}  // namespace
