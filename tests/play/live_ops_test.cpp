// Collection events in the real game, on the virtual clock: the home screen's bar with its countdown, progress and
// reward; the info popup once per event; a complete step claimed plainly or doubled by a video; and events handing
// over at their true end across a month's end, a year's end, the daylight-saving changes and the dated events.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/flow/game_controller.h"
#include "economy/boosters/level_boosters_state.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "meta/live_ops/mini_live_ops_controller.h"
#include "meta/live_ops/mini_live_ops_info_view.h"
#include "meta/live_ops/mini_live_ops_schedule.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tests/engine/scoped_zone.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::LevelBoostersState;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;
using quorrel::drive::Driver;

constexpr const char* kBar = "Top/MiniLiveOpsView";
constexpr const char* kBarButton = "Top/MiniLiveOpsView/Container";
constexpr const char* kBarTime = "Top/MiniLiveOpsView/Container/Timer/Text";
constexpr const char* kBarCount = "Top/MiniLiveOpsView/Container/Progress/Count";
constexpr const char* kBarReward = "Top/MiniLiveOpsView/Container/RewardCount/Text";
constexpr const char* kBarRewardIcon = "Top/MiniLiveOpsView/Container/Reward";
constexpr const char* kInfoClose = "MiniLiveOpsInfo/Container/ExitButton";
constexpr const char* kInfoTitle = "MiniLiveOpsInfo/Container/Ribbon/Holder/Title";
constexpr const char* kInfoTime = "MiniLiveOpsInfo/Container/Bar/Container/Timer/Text";
constexpr const char* kClaim = "MiniLiveOpsRewardView/Container/Buttons/ClaimButton";
constexpr const char* kVideo = "MiniLiveOpsRewardView/Container/Buttons/RvButton";
constexpr const char* kRewardCount = "MiniLiveOpsRewardView/Container/Reward/Count";
// POSIX time zone rule with no offset and no clock changes, so local and UTC times agree in the
// tests that are not about zones.
constexpr const char* kUtc = "UTC0";
// POSIX time zone rule, in which the sign counts hours west: -1 means one hour ahead of UTC.
// Summer time runs from the last Sunday of March (M3.5.0, at the default 2:00) to the last Sunday
// of October at 3:00 (M10.5.0/3).
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// From a claim until the bar's animation has ended and the coins have been counted in.
constexpr double kClaimSettles = 5;

// A wall-clock time that belongs to no particular zone until it is converted. Launch converts it,
// so a test sets its ScopedZone before launching.
eng::DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return eng::DateTime::FromParts(y, mo, d, h, mi, s, eng::DateKind::Local);
}
eng::DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0) {
    return eng::DateTime::FromParts(y, mo, d, h, mi, 0, eng::DateKind::Utc);
}

// Gives an empty string when the node is missing, inactive or has no text component, so a
// comparison with expected words fails with a message instead of crashing.
std::string TextOf(const char* path) {
    eng::Node* node = Driver::FindActive(path);
    eng::Text* text = node ? node->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "";
}
// Looked up anew on each call because a launch or relaunch builds a new game; a kept pointer would
// outlive its controller. Null while no game controller exists.
MiniLiveOpsController* LiveOps() {
    auto* game = eng::SceneManager::FindObjectOfType<PellunKit::Game::GameController>();
    return game ? game->LiveOps() : nullptr;
}
// Falls back to None when there is no controller or no current event, so it can be compared at any
// moment without a null check.
MiniLiveOpsEvent Theme() {
    MiniLiveOpsController* liveOps = LiveOps();
    return liveOps && liveOps->CurrentEvent() ? liveOps->CurrentEvent()->EventId : MiniLiveOpsEvent::None;
}
// False for a hidden or missing button as well as for one that does not respond.
bool PlayEnabled() {
    eng::Node* node = Driver::FindActive("Play/StartButton");
    eng::Button* button = node ? node->GetComponent<eng::Button>() : nullptr;
    return button && button->IsInteractable();
}
// The seconds of a countdown below an hour, "01m 09s"; -1 for any other text.
int SecondsShown(const std::string& text) {
    // Both numbers must parse: "01m 09s" gives 1 * 60 + 9 = 69, while "3d 13h" stops at the "d"
    // after one number and gives -1.
    int minutes = 0, seconds = 0;
    return std::sscanf(text.c_str(), "%dm %ds", &minutes, &seconds) == 2 ? minutes * 60 + seconds : -1;
}
int Hints() { return LevelBoostersState::GetLevelBoosterCount(LevelBoostType::Hint, -1); }

// Hears the home screen's booster fly-ins.
struct BoostFlights {
    std::vector<BoostRewardAnimationModel> heard;
    void Heard(BoostRewardAnimationModel model) { heard.push_back(std::move(model)); }
};

// Holds its driver by pointer because each test starts the game at its own date, which goes into
// the driver's options before it is built; some tests also launch more than once. The helpers
// assert inside themselves, which ends the helper but not the test, so callers check
// HasFatalFailure afterwards.
class LiveOpsPlay : public ::testing::Test {
  protected:
    void TearDown() override {
        // The hub would otherwise keep a pointer to this fixture's flights after the fixture is
        // gone.
        EventManager::OnAnimateGameMenuBoost -= Bind(&flights, &BoostFlights::Heard);
        // Null when the test has already reset the driver itself, as the hand-over test does after
        // each of its cases.
        if (d) {
            EXPECT_EQ(d->Errors(), 0);
        }
        // Ends the game while flights still exists; left to the destructor, flights would go
        // first, being declared after the driver.
        d.reset();
    }
    // A player of 20 levels whose game first started at `start` (local time), so the event that began then is
    // current unless `extra` says otherwise; on the home screen, or in a level with `inLevel`.
    void Launch(eng::DateTime start, play_test::SavedValues extra = {}, bool inLevel = false) {
        quorrel::drive::Options options;
        // The driver's clock starts in UTC. The conversion uses the zone in force at this call,
        // which is why the zone has to be set before Launch.
        options.now = start.ToUniversalTime();
        d = std::make_unique<Driver>(options);
        play_test::SavedValues values{{"isAlreadyLoaded", inLevel ? "1" : "0"}, {"Cash", "100"}};
        // The caller's values win over the defaults above. Later totals build on the 100 coins set
        // there: a reward of 50 makes 150, one of 200 makes 300.
        for (const auto& [key, value] : extra) values[key] = value;
        if (inLevel) {
            play_test::StartAtLevel(*d, 20, values);
            return;
        }
        play_test::LaunchPlayer(*d, 20, values);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WaitForHome());
    }
    // Polls for up to 15 s of game time. By the time it returns true the claim check has run, so a
    // reward or info popup that is due already stands over the home screen, and tests may look for
    // it straight away.
    bool WaitForHome() {
        for (double end = d->Seconds() + 15; d->Seconds() < end; d->Wait(0.1))
            if (play_test::IsOpen("GameMenu") && Driver::FindActive("StartButton")) {
                d->Wait(1);  // the claim check, half a second after the home screen opened
                return true;
            }
        return false;
    }
    // From a level under way to the home screen, through the pause screen.
    void GoHomeFromLevel() {
        ASSERT_TRUE(play_test::Tap(*d, "PauseButton"));
        ASSERT_TRUE(play_test::Tap(*d, "HomeButton"));
        ASSERT_TRUE(WaitForHome());
    }
    // Moves the wall clock on to `seconds` before the current event's end.
    void SkipToBeforeTheEnd(double seconds) {
        // Skips the time left less `seconds`: with three days to go and 70.5 asked for, 70.5 s
        // remain. The controller is used without a null check, so the game must be running with a
        // current event.
        d->Skip(MiniLiveOpsSchedule::SecondsBetween(eng::Clock::Now(), LiveOps()->GetEventEndTime()) - seconds);
    }
    std::unique_ptr<Driver> d;
    BoostFlights flights;
};

TEST_F(LiveOpsPlay, TheHomeBarCountsDownToTheWeeksEndAndKeepsItsEndAndProgressAcrossVisits) {
    test::ScopedZone zone(kUtc);
    Launch(Local(2027, 3, 10, 10));  // a Wednesday
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Driver::FindActive(kBar), nullptr);
    EXPECT_EQ(Theme(), MiniLiveOpsEvent::Candy);
    EXPECT_EQ(LiveOps()->GetEventEndTime(), Local(2027, 3, 14)) << "the week's Sunday midnight";
    // From Wednesday 10:00 to Sunday 0:00 is 3 days 14 hours; the few seconds already played bring
    // it just below that, and the countdown drops the unfinished hour.
    EXPECT_EQ(TextOf(kBarTime), "3d 13h");
    EXPECT_EQ(TextOf(kBarCount), "0 / 8");
    EXPECT_EQ(TextOf(kBarReward), "50");
    eng::Node* offers = Driver::FindActive("Top")->Find("SpecialOfferButton");
    ASSERT_NE(offers, nullptr);
    // The special offers button stands at its own configured height while the event bar shows.
    EXPECT_FLOAT_EQ(offers->Rect().anchoredPosition.y,
                    PellunKit::Configurations::Configs::ViewConfigs->SpecialOffersContainerLiveOpsPosition);

    // Three collected in a level two days long: the countdown goes on from the same end, the count is kept.
    ASSERT_TRUE(play_test::Tap(*d, "StartButton"));
    ASSERT_TRUE(play_test::WaitForLevel(*d));
    // Fires the hub's event directly in place of tapping collectables; the controller counts each
    // call as one item.
    for (int i = 0; i < 3; ++i) EventManager::DoFireMiniLiveOpsItemCollectedEvent();
    // Two days in seconds. Taken off the 3d 13h seen before, it leaves the 1d 13h expected below.
    d->Skip(2 * 86400);
    GoHomeFromLevel();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(TextOf(kBarTime), "1d 13h");
    EXPECT_EQ(TextOf(kBarCount), "3 / 8");
    EXPECT_EQ(Theme(), MiniLiveOpsEvent::Candy);

    // And so it does after the game was closed for another day; it comes back in the level left in progress.
    std::string error;
    d->Skip(86400);
    // The special offer, just shown, stays away.
    Driver::SetSavedValue("LastSpecialOfferTimePrefTime",
                          PellunKit::Database::DatabaseManager::DateText(eng::Clock::UtcNow()));
    ASSERT_TRUE(d->Relaunch(error)) << error;
    ASSERT_TRUE(play_test::WaitForLevel(*d));
    GoHomeFromLevel();
    ASSERT_FALSE(HasFatalFailure());
    // Below a day the countdown changes to hours and minutes. Exactly 14 hours would remain at
    // 10:00, so this text holds while the waits of the whole test add up to less than a minute;
    // longer waits would make it 13h 58m.
    EXPECT_EQ(TextOf(kBarTime), "13h 59m");
    EXPECT_EQ(TextOf(kBarCount), "3 / 8");
    // Near the end it ticks once a second.
    SkipToBeforeTheEnd(70.5);
    // Leaves 69.4 s, and 64.4 s after the next wait. The readings keep clear of a whole second,
    // where a tick could fall on either side.
    d->Wait(1.1);
    const int before = SecondsShown(TextOf(kBarTime));
    EXPECT_GE(before, 68);
    EXPECT_LE(before, 70);
    d->Wait(5);
    EXPECT_EQ(SecondsShown(TextOf(kBarTime)), before - 5);
}

// Each row is a launch in its own zone, run across the event's end. The spring row shows the sum:
// from 1:00 on 28 March to midnight on 4 April is 6 days 23 hours by the calendar, less the
// skipped hour, less the seconds played, so 6d 21h. Halloween's row has 24 real hours left from
// 1:00, because that day is 25 hours long.
TEST_F(LiveOpsPlay, AnEventHandsOverAtItsTrueEndAcrossMonthYearAndClockChanges) {
    const struct {
        const char* name;
        const char* zone;
        eng::DateTime start;  // the first start of the game, local
        const char* shown;    // the bar's countdown just after it
        MiniLiveOpsEvent current;
        eng::DateTime end;  // the event's end, in UTC
        MiniLiveOpsEvent next;
        eng::DateTime nextEnd;  // the next event's end, local
        const char* weeklyId;   // the saved weekly turn afterwards; empty while it never moved
    } cases[] = {
        {"a month's end", kUtc, Local(2027, 7, 28, 10), "3d 13h", MiniLiveOpsEvent::Candy, Utc(2027, 8, 1),
         MiniLiveOpsEvent::Crown, Local(2027, 8, 8), "1"},
        {"a year's end", kUtc, Local(2027, 12, 30, 10), "2d 13h", MiniLiveOpsEvent::Candy, Utc(2028, 1, 2),
         MiniLiveOpsEvent::Crown, Local(2028, 1, 9), "1"},
        // The clocks go forward at 2:00 on 28 March: the week is an hour short; the next is cut by Easter.
        {"spring forward", kCentralEurope, Local(2027, 3, 28, 1), "6d 21h", MiniLiveOpsEvent::Candy,
         Utc(2027, 4, 3, 22), MiniLiveOpsEvent::Crown, Local(2027, 4, 5), "1"},
        // Halloween's days, with the clocks going back at 3:00 on 31 October; the weekly turn is left as it was.
        {"fall back on a dated event", kCentralEurope, Local(2027, 10, 31, 1), "23h 59m", MiniLiveOpsEvent::Halloween,
         Utc(2027, 10, 31, 23), MiniLiveOpsEvent::Candy, Local(2027, 11, 7), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedZone zone(c.zone);
        // Starts with three collected, so that the zero expected after the hand-over shows a real
        // reset and not an untouched value.
        Launch(c.start, {{"MiniLiveOpsProgress", "3"}});
        if (HasFatalFailure()) return;
        EXPECT_EQ(TextOf(kBarTime), c.shown);
        EXPECT_EQ(Theme(), c.current);
        // Compared in UTC, where a wrong clock-change offset shows: midnight of 4 April in summer
        // time is 22:00 UTC on 3 April.
        EXPECT_EQ(LiveOps()->GetEventEndTime().ToUniversalTime(), c.end);
        SkipToBeforeTheEnd(5);
        std::optional<eng::DateTime> over;
        // Watches for at most 60 * 0.25 = 15 s and keeps the first moment at which the bar says
        // the event is over. Until then each look must come less than two seconds after the true
        // end, which bounds how late the bar may be; the check after the loop bounds how early.
        for (int i = 0; i < 60 && !over; ++i) {
            d->Wait(0.25);
            if (TextOf(kBarTime) == MiniLiveOpsController::kOverText) over = eng::Clock::UtcNow();
            if (!over) {
                EXPECT_LT(eng::Clock::UtcNow(), c.end.AddSeconds(2)) << "still counting after the end";
            }
        }
        ASSERT_TRUE(over.has_value());
        EXPECT_GE(*over, c.end) << "over before its end";
        // The finished event stays current while the bar says it is over; the next one follows
        // within the wait below.
        EXPECT_EQ(Theme(), c.current);
        d->Wait(4.5);
        EXPECT_EQ(Theme(), c.next);
        EXPECT_EQ(LiveOps()->GetEventEndTime(), c.nextEnd);
        // A weekly event that ends moves the saved turn on to 1. Halloween is a dated event and
        // leaves the turn unsaved, which reads as an empty string.
        EXPECT_EQ(Driver::SavedValue("LiveOpsEventId"), c.weeklyId);
        EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), "0") << "what was collected ends with its event";
        EXPECT_EQ(Driver::SavedValue("MiniLiveOpsSubEventId"), "0");
        EXPECT_EQ(Driver::SavedValue("MiniLiveOpsInfoShown"), "0") << "the next event will be introduced";
        EXPECT_EQ(TextOf(kBarCount), "0 / 8");
        EXPECT_NE(TextOf(kBarTime), MiniLiveOpsController::kOverText) << "the next countdown runs";
        // Checked here because the reset below leaves TearDown no driver to ask.
        EXPECT_EQ(d->Errors(), 0);
        // Ends this case's game while its zone is still in force, before the next case sets
        // another.
        d.reset();
    }
}

TEST_F(LiveOpsPlay, TheInfoPopupOpensOncePerEventAndBuildsItsBannerOncePerTheme) {
    test::ScopedZone zone(kUtc);
    Launch(Local(2027, 3, 12, 10), {{"MiniLiveOpsInfoShown", "0"}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::IsOpen("MiniLiveOpsInfo"));
    EXPECT_EQ(TextOf(kInfoTitle), "CANDY RUSH");
    auto* info = eng::SceneManager::FindObjectOfType<MiniLiveOpsInfoView>();
    ASSERT_NE(info, nullptr);
    // A handle turns false once its node is destroyed, which lets the end of the test see that the
    // old banner has gone; a plain pointer could not tell.
    const eng::Handle<eng::Node> candyBanner(info->Banner());
    ASSERT_TRUE(candyBanner);
    EXPECT_EQ(info->BannerTheme(), MiniLiveOpsEvent::Candy);
    EXPECT_FALSE(TextOf(kInfoTime).empty()) << "its bar counts down";
    ASSERT_TRUE(play_test::Tap(*d, kInfoClose));
    EXPECT_EQ(Driver::OpenScreens(), std::vector<std::string>{"GameMenu"});
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsInfoShown"), "1");

    // Not again on the way back from a level; the bar's tap brings it back, with the same banner.
    ASSERT_TRUE(play_test::Tap(*d, "StartButton"));
    ASSERT_TRUE(play_test::WaitForLevel(*d));
    GoHomeFromLevel();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Driver::OpenScreens(), std::vector<std::string>{"GameMenu"});
    ASSERT_TRUE(play_test::Tap(*d, kBarButton));
    ASSERT_TRUE(play_test::IsOpen("MiniLiveOpsInfo"));
    // The same node as before, so reopening the popup for an unchanged theme did not build a
    // second banner.
    EXPECT_EQ(info->Banner(), candyBanner.Get());
    // While it is open the countdown ticks on its bar; once closed, on the home bar again.
    SkipToBeforeTheEnd(100.5);
    d->Wait(1.1);
    // Remembered to show that the home bar stands still while the popup counts.
    const std::string homeShown = TextOf(kBarTime);
    const int popupShown = SecondsShown(TextOf(kInfoTime));
    EXPECT_GE(popupShown, 97);
    d->Wait(2);
    EXPECT_EQ(SecondsShown(TextOf(kInfoTime)), popupShown - 2);
    EXPECT_EQ(TextOf(kBarTime), homeShown);
    // The 1.1 s after the tap come on top of the 2 s above, so the home bar must have caught up by
    // at least three seconds: if the popup showed 99, the bar shows 96 or less.
    ASSERT_TRUE(play_test::Tap(*d, kInfoClose, 1.1));
    EXPECT_LE(SecondsShown(TextOf(kBarTime)), popupShown - 3);

    // The next event is introduced at the next visit, with its own banner.
    SkipToBeforeTheEnd(2);
    // Two seconds to the end and six beyond it, enough for the over text and the change to the
    // next event.
    d->Wait(8);
    ASSERT_EQ(Theme(), MiniLiveOpsEvent::Crown);
    ASSERT_TRUE(play_test::Tap(*d, "StartButton"));
    ASSERT_TRUE(play_test::WaitForLevel(*d));
    GoHomeFromLevel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::IsOpen("MiniLiveOpsInfo"));
    EXPECT_EQ(TextOf(kInfoTitle), "CROWN QUEST");
    // Gives the old banner's node time to be destroyed before its handle is read.
    d->Wait(0.5);
    EXPECT_FALSE(candyBanner) << "the old theme's banner is gone";
    EXPECT_EQ(info->BannerTheme(), MiniLiveOpsEvent::Crown);
}

TEST_F(LiveOpsPlay, ANewEventsPopupIsMadeWithTheHomeScreenAndOpensOnTheBannerMadeThen) {
    test::ScopedZone zone(kUtc);
    quorrel::drive::Options options;
    options.now = Local(2027, 3, 12, 10).ToUniversalTime();
    // Launched by hand, since Launch waits a further second on the home screen and the popup would
    // be open by then.
    d = std::make_unique<Driver>(options);
    play_test::LaunchPlayer(*d, 20, {{"isAlreadyLoaded", "0"}, {"MiniLiveOpsInfoShown", "0"}});
    ASSERT_FALSE(HasFatalFailure());
    // Goes frame by frame to stop as soon as the start button appears, before the check that opens
    // the popup.
    for (const double end = d->Seconds() + 15; !Driver::FindActive("StartButton") && d->Seconds() < end;) d->Frame();
    ASSERT_NE(Driver::FindActive("StartButton"), nullptr);
    EXPECT_FALSE(play_test::IsOpen("MiniLiveOpsInfo"));
    // The argument lets the search find the popup while it is still closed.
    auto* info = eng::SceneManager::FindObjectOfType<MiniLiveOpsInfoView>(true);
    ASSERT_NE(info, nullptr) << "the popup is made with the home screen";
    const eng::Handle<eng::Node> banner(info->Banner());
    ASSERT_TRUE(banner);
    EXPECT_EQ(info->BannerTheme(), MiniLiveOpsEvent::Candy);

    // Long enough for the check half a second after the home screen opens.
    d->Wait(1);
    ASSERT_TRUE(play_test::IsOpen("MiniLiveOpsInfo"));
    EXPECT_EQ(info->Banner(), banner.Get()) << "it opens on the banner made ahead";
    EXPECT_EQ(TextOf(kInfoTitle), "CANDY RUSH");
}

TEST_F(LiveOpsPlay, ACompleteStepIsClaimedPlainlyAndWhatIsBeyondItsGoalCarriesOn) {
    test::ScopedZone zone(kUtc);
    Launch(Local(2027, 3, 10, 10), {}, true);
    ASSERT_FALSE(HasFatalFailure());
    // Three more than the first step's goal of 8, so the claim has something to carry on.
    for (int i = 0; i < 11; ++i) EventManager::DoFireMiniLiveOpsItemCollectedEvent();
    EXPECT_TRUE(EventManager::DoFireIsMiniLiveOpsEventCompleteEvent());
    GoHomeFromLevel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::IsOpen("MiniLiveOpsRewardView"));
    EXPECT_EQ(TextOf(kRewardCount), "x50");
    EXPECT_FALSE(PlayEnabled()) << "the reward waits first";

    ASSERT_TRUE(play_test::Tap(*d, kClaim, 1));
    EXPECT_EQ(Driver::OpenScreens(), std::vector<std::string>{"GameMenu"});
    // 11 collected less the goal of 8.
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), "3");
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsSubEventId"), "1");
    EXPECT_FALSE(PlayEnabled()) << "while the bar plays the claim";
    d->Wait(kClaimSettles);
    EXPECT_TRUE(PlayEnabled());
    // The 100 coins at the start and the step's 50, read after the coins have been counted in.
    EXPECT_DOUBLE_EQ(CurrencyManager::GetCurrency(Currency::Cash), 150);
    EXPECT_EQ(TextOf(kBarCount), "3 / 15");
    EXPECT_EQ(TextOf(kBarReward), "2");
    // The 3 carried on fall short of the second goal of 15, so no further reward popup opens.
    EXPECT_EQ(Driver::OpenScreens(), std::vector<std::string>{"GameMenu"});
}

TEST_F(LiveOpsPlay, AVideoDoublesTheClaimAndOneThatDoesNotPlayPaysNothing) {
    test::ScopedZone zone(kUtc);
    // The second step: two hints for 15.
    Launch(Local(2027, 3, 10, 10),
           {{"MiniLiveOpsSubEventId", "1"}, {"MiniLiveOpsProgress", "17"}, {"LevelBoosterCountKeyHint", "1"}});
    ASSERT_FALSE(HasFatalFailure());
    // Added after the launch, because the hub starts afresh with a new run and would lose an
    // earlier listener.
    EventManager::OnAnimateGameMenuBoost += Bind(&flights, &BoostFlights::Heard);
    ASSERT_TRUE(play_test::IsOpen("MiniLiveOpsRewardView"));
    EXPECT_EQ(TextOf(kRewardCount), "x2");

    // Makes the local ads fail to show, the case in which nothing may be paid or used up: the
    // hints, the progress and the popup must stay as they are.
    Pellun::Platform::Local().Settings.ShowFails = true;
    ASSERT_TRUE(play_test::Tap(*d, kVideo, 3));
    EXPECT_TRUE(play_test::IsOpen("MiniLiveOpsRewardView")) << "no video, no claim";
    EXPECT_EQ(Hints(), 1);
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), "17");
    EXPECT_FALSE(PlayEnabled());

    Pellun::Platform::Local().Settings.ShowFails = false;
    ASSERT_TRUE(play_test::Tap(*d, kVideo, 0.2));
    play_test::WatchTestVideo(*d, 1);
    ASSERT_FALSE(HasFatalFailure());
    // The one hint held at the start and twice the step's two: 1 + 2 * 2 = 5. The progress falls
    // by the goal once, not twice: 17 - 15 = 2.
    EXPECT_EQ(Hints(), 5) << "twice the two hints";
    EXPECT_EQ(LevelBoostersState::GetBoostsToAdd(LevelBoostType::Hint), 4);
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), "2");
    ASSERT_EQ(flights.heard.size(), 1u);
    // The flight carries one icon for the kind of booster, whatever the number paid.
    EXPECT_EQ(flights.heard[0].Boosts, (std::vector<int>{0, 0, 1, 0, 0})) << "one hint icon flies";
    d->Wait(kClaimSettles);
    eng::Node* rewardIcon = Driver::FindActive(kBarRewardIcon);
    ASSERT_NE(rewardIcon, nullptr);
    // The positions are compared with a small tolerance, and after the bar's animation has ended,
    // when its reward icon is back in place.
    EXPECT_LT(glm::distance(flights.heard[0].StartPoint, rewardIcon->Position()), 1e-3f) << "from the bar's reward";
    EXPECT_TRUE(PlayEnabled());
    EXPECT_EQ(TextOf(kBarCount), "2 / 25");
}

// Two steps claimed in a row from 25 collected: 25 - 8 = 17 still covers the second goal of 15,
// and 17 - 15 = 2 does not cover the third of 25, so the popup comes back once and then play
// opens.
TEST_F(LiveOpsPlay, ProgressBeyondTheNextGoalBringsThePopupBackForThatStep) {
    test::ScopedZone zone(kUtc);
    Launch(Local(2027, 3, 10, 10), {{"MiniLiveOpsProgress", "25"}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play_test::Tap(*d, kClaim));
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), "17");
    d->Wait(kClaimSettles);
    ASSERT_TRUE(play_test::IsOpen("MiniLiveOpsRewardView")) << "the carried 17 complete the second step too";
    EXPECT_EQ(TextOf(kRewardCount), "x2");
    EXPECT_FALSE(PlayEnabled());
    ASSERT_TRUE(play_test::Tap(*d, kClaim));
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), "2");
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsSubEventId"), "2");
    d->Wait(kClaimSettles);
    EXPECT_TRUE(PlayEnabled());
    EXPECT_EQ(Driver::OpenScreens(), std::vector<std::string>{"GameMenu"});
}

TEST_F(LiveOpsPlay, ClaimingTheLastStepStartsTheNextEventWithNothingCarried) {
    test::ScopedZone zone(kUtc);
    // Step 3 is the event's last, as steps count from 0; its goal is 40, so 45 collected leaves
    // five over.
    Launch(Local(2027, 3, 10, 10), {{"MiniLiveOpsSubEventId", "3"}, {"MiniLiveOpsProgress", "45"}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(TextOf(kRewardCount), "x200");
    ASSERT_TRUE(play_test::Tap(*d, kClaim));
    // The next event is current right after the tap, before the bar's animation has ended.
    EXPECT_EQ(Theme(), MiniLiveOpsEvent::Crown);
    EXPECT_EQ(Driver::SavedValue("LiveOpsEventId"), "1");
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), "0") << "the five beyond the goal end with the event";
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsSubEventId"), "0");
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsInfoShown"), "0");
    d->Wait(kClaimSettles);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetCurrency(Currency::Cash), 300);
    EXPECT_TRUE(PlayEnabled());
    EXPECT_EQ(TextOf(kBarCount), "0 / 8");
    // The new event keeps to the same Sunday although it began early; finishing a week's event
    // ahead of time does not lengthen the week.
    EXPECT_EQ(LiveOps()->GetEventEndTime(), Local(2027, 3, 14)) << "a weekly event ends with its week";
}

TEST_F(LiveOpsPlay, AnEventLongOverGivesWayAtTheNextVisitUnlessItsRewardWaits) {
    test::ScopedZone zone(kUtc);
    // Started a week ago with three collected: the next row takes over as the home screen opens.
    Launch(Local(2027, 3, 10, 10), {{"LastPeriodicTimePrefTime", "2027-03-03T10:00:00"}, {"MiniLiveOpsProgress", "3"}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Theme(), MiniLiveOpsEvent::Crown);
    EXPECT_EQ(TextOf(kBarCount), "0 / 8");
    EXPECT_EQ(TextOf(kBarTime), "3d 13h");
    EXPECT_EQ(Driver::OpenScreens(), (std::vector<std::string>{"GameMenu", "MiniLiveOpsInfo"})) << "introduced";
    // Read before the second launch replaces this driver, as TearDown asks the last one alone.
    EXPECT_EQ(d->Errors(), 0);

    // With its step complete, the old event stays for the claim; then the next one takes over.
    Launch(Local(2027, 3, 10, 10), {{"LastPeriodicTimePrefTime", "2027-03-03T10:00:00"}, {"MiniLiveOpsProgress", "9"}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Theme(), MiniLiveOpsEvent::Candy);
    EXPECT_EQ(TextOf(kBarTime), MiniLiveOpsController::kOverText) << "its bar says its time is over";
    ASSERT_TRUE(play_test::IsOpen("MiniLiveOpsRewardView"));
    ASSERT_TRUE(play_test::Tap(*d, kClaim));
    d->Wait(kClaimSettles);
    EXPECT_DOUBLE_EQ(CurrencyManager::GetCurrency(Currency::Cash), 150);
    EXPECT_EQ(Theme(), MiniLiveOpsEvent::Crown);
    // The one item beyond the goal (9 - 8) is not carried on, because the claim also ends the
    // event it belonged to.
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), "0");
    EXPECT_TRUE(PlayEnabled());
}

TEST_F(LiveOpsPlay, ADatedEventTakesTheWeeklyOnesPlaceForItsDays) {
    test::ScopedZone zone(kUtc);
    Launch(Local(2027, 12, 19, 10));  // the Sunday before Christmas's row of 23 to 26 December
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Theme(), MiniLiveOpsEvent::Candy);
    // Without the dated event this week would run to Sunday 26 December.
    EXPECT_EQ(LiveOps()->GetEventEndTime(), Local(2027, 12, 23)) << "the week gives way to Christmas";
    SkipToBeforeTheEnd(2);
    d->Wait(8);
    EXPECT_EQ(Theme(), MiniLiveOpsEvent::Christmas);
    EXPECT_EQ(Driver::SavedValue("LiveOpsSpecialEventId"), "0");
    // The end is the midnight after the last day, so the 26th counts in full.
    EXPECT_EQ(LiveOps()->GetEventEndTime(), Local(2027, 12, 27));
    EXPECT_EQ(TextOf(kBarCount), "0 / 6");

    SkipToBeforeTheEnd(2);
    d->Wait(8);
    EXPECT_EQ(Theme(), MiniLiveOpsEvent::Crown) << "the weekly turn after the one Christmas cut short";
    // Christmas gives way on Monday 27 December, and the weekly event then runs to the next Sunday
    // midnight, six days later.
    EXPECT_EQ(LiveOps()->GetEventEndTime(), Local(2028, 1, 2));
}

TEST_F(LiveOpsPlay, ADatedEventThatBeganWhileTheGameWasClosedStartsAfreshUnlessARewardWaits) {
    test::ScopedZone zone(kUtc);
    // The week's event began on Sunday with three collected and was introduced; Christmas began on the 23rd.
    const play_test::SavedValues weekly{{"LastPeriodicTimePrefTime", "2027-12-19T10:00:00"},
                                        {"MiniLiveOpsProgress", "3"},
                                        {"MiniLiveOpsSubEventId", "0"},
                                        {"MiniLiveOpsInfoShown", "1"}};
    Launch(Local(2027, 12, 24, 10), weekly);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Theme(), MiniLiveOpsEvent::Christmas);
    EXPECT_EQ(TextOf(kBarCount), "0 / 6") << "the week's collection ends with the week's event";
    // The turn moves on although the week's event was cut short while the game was closed, so the
    // same weekly event does not come round again after Christmas.
    EXPECT_EQ(Driver::SavedValue("LiveOpsEventId"), "1") << "the week Christmas cut short has had its turn";
    EXPECT_EQ(LiveOps()->GetEventEndTime(), Local(2027, 12, 27));
    EXPECT_EQ(Driver::OpenScreens(), (std::vector<std::string>{"GameMenu", "MiniLiveOpsInfo"})) << "introduced";
    EXPECT_EQ(d->Errors(), 0);

    // A complete step of the week's event keeps what was collected, and its reward is offered.
    play_test::SavedValues complete = weekly;
    // One more than the week's first goal of 8; with the 3 of the launch above, the collection was
    // dropped instead.
    complete["MiniLiveOpsProgress"] = "9";
    Launch(Local(2027, 12, 24, 10), complete);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), "9");
    EXPECT_TRUE(play_test::IsOpen("MiniLiveOpsRewardView"));
}

TEST_F(LiveOpsPlay, BelowTheUnlockLevelNoEventShowsOrSpawns) {
    test::ScopedZone zone(kUtc);
    quorrel::drive::Options options;
    options.now = Local(2027, 3, 10, 10).ToUniversalTime();
    // Built by hand because the listener has to go in through LaunchPlayer's last argument, at the
    // run's start, to hear an event fired while the game loads.
    d = std::make_unique<Driver>(options);
    struct Spawns {
        int heard = 0;
        // Counts a call with either value, so even an announcement that nothing may spawn would
        // fail the test.
        void Heard(bool) { ++heard; }
    } spawns;
    // The popup is marked as not yet shown, so its absence below comes from the player's level and
    // not from an earlier introduction.
    play_test::LaunchPlayer(*d, 10, {{"isAlreadyLoaded", "0"}, {"MiniLiveOpsInfoShown", "0"}},
                            [&] { EventManager::CanSpawnProp += Bind(&spawns, &Spawns::Heard); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitForHome());
    EXPECT_EQ(Driver::FindActive(kBar), nullptr);
    EXPECT_EQ(spawns.heard, 0);
    EXPECT_EQ(Driver::OpenScreens(), std::vector<std::string>{"GameMenu"});
    // The counter is local to this test while the game lives on until TearDown, so the listener
    // must be gone before the test returns.
    EventManager::CanSpawnProp -= Bind(&spawns, &Spawns::Heard);
}

}  // namespace
