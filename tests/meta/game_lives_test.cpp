// The lives owner on a virtual wall clock: the save it keeps, the refill countdown, unlimited lives, the refill
// purchase and the gate the play buttons use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/systems.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/time/date.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_json_manager.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "meta/lives/game_lives_controller.h"
#include "meta/lives/game_lives_gate.h"
#include "tests/kit/kit_fixture.h"

namespace {

using Pellun::Casual::GameLives::GameLivesController;
using Pellun::Casual::GameLives::GameLivesGate;
using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Database::DatabaseManager;
using PellunKit::Events::ActionEventData;
using PellunKit::Events::Bind;
using PellunKit::UIView::Views;

// Drives a GameLivesController on a virtual clock, mostly through EventManager calls, and compares
// the life count, the saved keys and the announcements with exact expectations. A test first sets
// the config and the save, then calls Start(), because the controller settles the lives earned
// while closed as it is built. Heard's handlers are bound before that, so what the constructor
// announces is recorded too. Restarting the game within a test means resetting _lives and calling
// Start() again over the same save.
struct Runner : eng::Component {};

// Everything the controller announces, in order.
struct Heard {
    std::vector<std::string> events;
    std::vector<std::any> models;
    // The latest countdown overwrites the one before and stays out of events, so the exact
    // comparisons of events are not filled with time updates.
    eng::TimeSpan lastTime;
    void Lives(int n) { events.push_back("lives " + std::to_string(n)); }
    void Unlimited(bool on) { events.push_back(on ? "unlimited on" : "unlimited off"); }
    void Time(eng::TimeSpan t) { lastTime = t; }
    // The model goes into its own list, so models.at(0) belongs to the first view shown, not to
    // the first event heard.
    void Show(UIViewDataModel m) {
        events.push_back("show " + eng::EnumName(m.ViewId));
        models.push_back(m.ViewModel);
    }
    void HideId(Views id) { events.push_back("hide " + eng::EnumName(id)); }
    void Floater(FloaterText f) { events.push_back("floater " + f.Text); }
};

class GameLivesTest : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        // A new config per test keeps settings such as Debug or IsGameLivesActive from leaking
        // into the next one.
        Configs::GameConfigs = std::make_shared<GameConfig>();
        // The refill purchase test counts on an empty purse until it adds a coin itself.
        Configs::GameConfigs->InitialCash = 0;
        EventManager::OnGameLivesChange += Bind(&_heard, &Heard::Lives);
        EventManager::OnUnlimitedLivesStateChange += Bind(&_heard, &Heard::Unlimited);
        EventManager::OnLifeTimeLeft += Bind(&_heard, &Heard::Time);
        EventManager::OnShowView += Bind(&_heard, &Heard::Show);
        EventManager::OnHideViewWithId += Bind(&_heard, &Heard::HideId);
        EventManager::OnShowFloater += Bind(&_heard, &Heard::Floater);
        _runner = eng::Node::Create("Runner")->AddComponent<Runner>();
    }
    void TearDown() override {
        // The controller holds on to the runner it was given, so it goes before the base fixture
        // takes its own state down.
        _lives.reset();
        KitTest::TearDown();
    }
    GameLivesController& Start() {
        // make_unique builds the new controller before the assignment destroys the old one. A test
        // that starts twice therefore resets _lives first, or two controllers would be alive at
        // once and both could answer the events.
        _lives = std::make_unique<GameLivesController>(*_runner);
        return *_lives;
    }
    // A game closed `secondsAgo` with `lives` lives, whose running period began when it closed.
    void SavedGame(int lives, double secondsAgo, int freeRefills = 2) {
        // Just these three keys are written. The unlimited lives keys keep what an earlier
        // controller left, which matters to tests that restart in a loop.
        DatabaseManager::SetInt(GameLivesController::kLivesKey, lives);
        DatabaseManager::SetInt(GameLivesController::kFreeRefillsKey, freeRefills);
        DatabaseManager::SetTime(GameLivesController::kRefillTimeKey,
                                 eng::Clock::Now() - eng::TimeSpan::FromSeconds(secondsAgo));
    }
    // Asks through the event the rest of the game uses, so a test sees the controller's answer and
    // not merely the saved number.
    static int Lives() { return EventManager::DoFireGetCurrentGameLivesEvent(); }

    Runner* _runner = nullptr;
    std::unique_ptr<GameLivesController> _lives;
    Heard _heard;
};

TEST_F(GameLivesTest, TheFirstLaunchFillsTheSaveAndTheCountdownCycles) {
    const eng::DateTime launch = eng::Clock::Now();
    Start();
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(DatabaseManager::GetInt("GameLives", -1), 5);
    EXPECT_EQ(DatabaseManager::GetInt("FreeRefills", -1), 2);
    EXPECT_EQ(DatabaseManager::GetTime("LastPeriodicLifeTime", {}), launch);
    EXPECT_EQ(EventManager::DoFireGetRefillLivesCostEvent(), 0);
    // No frame has run yet, so this countdown was published while the controller was being built.
    // It runs even at five lives.
    EXPECT_NEAR(_heard.lastTime.TotalSeconds(), 1800, 0.01);

    // A life lost ten minutes into a full cycle comes back when that cycle ends, twenty minutes later.
    Run(600);
    EventManager::DoFireConsumeGameLifeEvent();
    EXPECT_EQ(Lives(), 4);
    // 600 + 1199 = 1799 seconds into the 1800 second cycle, one short of the refill; the two
    // seconds that follow cross it.
    Run(1199);
    EXPECT_EQ(Lives(), 4);
    Run(2);
    EXPECT_EQ(Lives(), 5);
    EXPECT_NEAR(_heard.lastTime.TotalSeconds(), 1799, 1.01);
}

TEST_F(GameLivesTest, PeriodsPassedWhileClosedAreAddedAtStartWithTheRestDropped) {
    struct Case {
        int lives;
        double periodsAgo;
        int expected;
    };
    // With five as the maximum: 2 lives and 2.5 periods give 2 + 2 = 4, 0 lives and 10 periods are
    // capped at 5, and 3 lives and half a period stay 3.
    for (Case c : {Case{2, 2.5, 4}, Case{0, 10, 5}, Case{3, 0.5, 3}}) {
        SCOPED_TRACE(c.periodsAgo);
        SavedGame(c.lives, c.periodsAgo * 1800);
        Start();
        EXPECT_EQ(Lives(), c.expected);
        // The next life is a full period from now once whole periods were counted.
        const double next = c.periodsAgo >= 1 ? 1800 : 1800 * (1 - c.periodsAgo);
        EXPECT_NEAR(_heard.lastTime.TotalSeconds(), next, 0.5);
        _lives.reset();
    }
}

TEST_F(GameLivesTest, ComingBackFromTheBackgroundCountsTheLivesEarnedMeanwhile) {
    SavedGame(1, 0);
    Start();
    // Skip moves the clock without running frames, as a suspended app would see it, so the count
    // is still 1 until the resume event arrives.
    eng::Clock::Skip(3 * 1800 + 100);
    EXPECT_EQ(Lives(), 1);
    EventManager::DoFireApplicationResumeEvent();
    EXPECT_EQ(Lives(), 4);
    // The 100 seconds beyond the third period are dropped: 1800 are left, not 1700.
    EXPECT_NEAR(_heard.lastTime.TotalSeconds(), 1800, 0.5);
}

TEST_F(GameLivesTest, AddingAndSpendingStayWithinZeroAndTheMaximum) {
    SavedGame(5, 0);
    Start();
    EventManager::DoFireAddLivesEvent(1);  // at the maximum: nothing
    EventManager::DoFireConsumeGameLifeEvent();
    EventManager::DoFireAddLivesEvent(0);  // nothing
    EventManager::DoFireAddLivesEvent(3);  // capped, and the popup closes
    // The two calls that change nothing must also announce nothing, which is why the whole list is
    // compared. From 4 lives, adding 3 gives 5 and not 7.
    EXPECT_EQ(_heard.events, (std::vector<std::string>{"lives 4", "lives 5", "hide GameLivesBuyView"}));

    _lives.reset();
    _heard.events.clear();
    SavedGame(0, 0);
    Start();
    // At zero a further spend neither goes negative nor repeats the announcement.
    EventManager::DoFireConsumeGameLifeEvent();
    EXPECT_EQ(Lives(), 0);
    EXPECT_TRUE(_heard.events.empty());
    EXPECT_FALSE(EventManager::DoFireHandleCanUseLifeEvent());
}

TEST_F(GameLivesTest, RefillsAreFreeTwiceThenCostCoinsOrSayTheyAreMissing) {
    // One free refill is left in this save, so a single purchase uses it up and the price goes
    // from 0 to 1.
    SavedGame(0, 0, 1);
    Start();
    EXPECT_EQ(EventManager::DoFireGetRefillLivesCostEvent(), 0);
    EventManager::DoFirePurchaseRefillLivesEvent();
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(DatabaseManager::GetInt("FreeRefills", -1), 0);
    EXPECT_EQ(EventManager::DoFireGetRefillLivesCostEvent(), 1);

    // No coins: the shop opens with the notice, and nothing else changes.
    DatabaseManager::SetInt("GameLives", 0);
    _lives.reset();
    Start();
    // Cleared after Start() so that the list holds the failed purchase alone.
    _heard.events.clear();
    EventManager::DoFirePurchaseRefillLivesEvent();
    EXPECT_EQ(_heard.events, (std::vector<std::string>{"show Shop", "floater Out Of Coins"}));
    EXPECT_EQ(Lives(), 0);

    // Exactly the price: paid, full, balance 0.
    CurrencyManager::AddCurrency(Currency::Cash, 1);
    EventManager::DoFirePurchaseRefillLivesEvent();
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 0);
}

TEST_F(GameLivesTest, OutOfLivesOpensThePopupOnlyWhenLivesAreSpent) {
    SavedGame(0, 0);
    Start();
    // The flag passed in comes back as the popup's model, checked below as true; it tells the
    // popup whether the game is paused.
    EXPECT_TRUE(EventManager::DoFireHandleOutOfLivesEvent(true));
    EXPECT_EQ(_heard.events, (std::vector<std::string>{"show GameLivesBuyView", "floater Out Of Lives"}));
    EXPECT_TRUE(std::any_cast<bool>(_heard.models.at(0)));

    // The widget's offer opens the popup (not paused) below the maximum only.
    _heard.events.clear();
    // Both lists are cleared together, otherwise models.at(0) would still be the paused popup from
    // above.
    _heard.models.clear();
    EventManager::DoFireHandleCanRefillEvent();
    EXPECT_EQ(_heard.events, std::vector<std::string>{"show GameLivesBuyView"});
    EXPECT_FALSE(std::any_cast<bool>(_heard.models.at(0)));
    EventManager::DoFireAddLivesEvent(5);
    // Reaching the maximum announces the new count and hides the popup, so those entries are
    // removed before checking that the offer stays silent.
    _heard.events.clear();
    EventManager::DoFireHandleCanRefillEvent();
    EXPECT_TRUE(_heard.events.empty());
}

TEST_F(GameLivesTest, UnlimitedLivesSpendNothingAndRunOut) {
    // Longer than one 1800 second refill period and shorter than two, so exactly one life is
    // refilled before the unlimited period ends.
    Configs::GameConfigs->UnlimitedLivesTimePeriodInSeconds = 3000;
    SavedGame(2, 0);
    GameLivesController& lives = Start();
    lives.SetUnlimitedLivesState(true);
    const eng::DateTime expiry = DatabaseManager::GetTime("UnlimitedLivesExpiry", {});
    lives.SetUnlimitedLivesState(true);  // on again: the period is not extended
    EXPECT_EQ(DatabaseManager::GetTime("UnlimitedLivesExpiry", {}), expiry);

    // Three spends against two lives: if they were charged, the count would have dropped to 0.
    EventManager::DoFireConsumeGameLifeEvent();
    EventManager::DoFireConsumeGameLifeEvent();
    EventManager::DoFireConsumeGameLifeEvent();
    EXPECT_EQ(Lives(), 2);
    EXPECT_FALSE(EventManager::DoFireHandleOutOfLivesEvent(false));
    EXPECT_TRUE(EventManager::DoFireHandleCanUseLifeEvent());
    Run(10);
    EXPECT_NEAR(_heard.lastTime.TotalSeconds(), 2990, 1.01);

    // The refill timer keeps adding lives meanwhile without publishing its own countdown.
    Run(1795);
    // 10 + 1795 = 1805 seconds have passed, just over one refill period, so 2 lives became 3.
    EXPECT_EQ(Lives(), 3);
    // 3000 - 1805 = 1195 is the unlimited countdown. The refill countdown would read about 1795
    // here.
    EXPECT_NEAR(_heard.lastTime.TotalSeconds(), 1195, 1.01);
    Run(1200);
    EXPECT_FALSE(EventManager::DoFireGetUnlimitedLivesStateEvent());
    EXPECT_EQ(_heard.events.back(), "unlimited off");
    // 3005 seconds in, the second refill at 3600 is still to come, so this spend takes 3 lives to
    // 2 and shows that charging has resumed.
    EventManager::DoFireConsumeGameLifeEvent();
    EXPECT_EQ(Lives(), 2);
}

TEST_F(GameLivesTest, UnlimitedLivesThatExpiredWhileClosedSwitchOffAtStart) {
    SavedGame(3, 0);
    DatabaseManager::SetBool("IsUnlimitedLivesActive", true);
    DatabaseManager::SetTime("UnlimitedLivesExpiry", eng::Clock::Now() - eng::TimeSpan::FromSeconds(60));
    Start();
    Frames(2);
    EXPECT_FALSE(EventManager::DoFireGetUnlimitedLivesStateEvent());
    // A single entry: the stale flag is not announced as on first, and the switch-off is not
    // repeated in the second frame.
    EXPECT_EQ(_heard.events, std::vector<std::string>{"unlimited off"});
    // The default is the opposite of the expected value, so a missing key would fail as well.
    EXPECT_FALSE(DatabaseManager::GetBool("IsUnlimitedLivesActive", true));
}

// The developer keys are the only way into unlimited lives; without the debug setting they do nothing.
TEST_F(GameLivesTest, DebugKeysSpendAndGiveLivesAndSwitchUnlimitedLives) {
    // Holds the key down for one frame and releases it in the next. Without the release, a second
    // press of the same key could not count as a new one.
    const auto press = [this](eng::Key key) {
        // Fed after the frame has read the device, as a key pressed during that frame would be.
        eng::Systems::Add(eng::Phase::Physics, "test.key", [key] { eng::Input::KeyEvent(key, true); });
        Frames(1);
        eng::Systems::Add(eng::Phase::Physics, "test.key", [key] { eng::Input::KeyEvent(key, false); });
        Frames(1);
    };
    SavedGame(3, 0);
    Start();
    press(eng::Key::O);
    EXPECT_EQ(Lives(), 3);
    _lives.reset();

    Configs::GameConfigs->Debug = true;
    Start();
    press(eng::Key::O);
    EXPECT_EQ(Lives(), 2);
    press(eng::Key::P);
    press(eng::Key::P);
    EXPECT_EQ(Lives(), 4);
    press(eng::Key::U);
    EXPECT_TRUE(EventManager::DoFireGetUnlimitedLivesStateEvent());
    // Times are stored under the key with a suffix, so looking for the bare name would miss them.
    EXPECT_TRUE(DatabaseManager::HasKey(std::string("UnlimitedLivesExpiry") + DatabaseManager::kTimeSuffix));
    press(eng::Key::Y);
    EXPECT_FALSE(EventManager::DoFireGetUnlimitedLivesStateEvent());
    // The list begins with "lives 2", so the key pressed without the debug setting left no trace.
    EXPECT_EQ(_heard.events,
              (std::vector<std::string>{"lives 2", "lives 3", "lives 4", "unlimited on", "unlimited off"}));
}

TEST_F(GameLivesTest, SwitchedOffLivesTouchNoSaveAndNeverBlockPlay) {
    Configs::GameConfigs->IsGameLivesActive = false;
    Start();
    Run(3);
    EventManager::DoFireConsumeGameLifeEvent();
    EventManager::DoFireAddLivesEvent(2);
    EventManager::DoFirePurchaseRefillLivesEvent();
    EXPECT_EQ(Lives(), 0);
    // HasKey is asked because reading a value with a default could not tell an untouched save from
    // one that was written.
    for (const char* key : {"GameLives", "FreeRefills", "IsUnlimitedLivesActive"})
        EXPECT_FALSE(DatabaseManager::HasKey(key)) << key;
    EXPECT_FALSE(DatabaseManager::HasKey(std::string("LastPeriodicLifeTime") + DatabaseManager::kTimeSuffix));
    EXPECT_TRUE(EventManager::DoFireHandleCanUseLifeEvent());
    EXPECT_FALSE(EventManager::DoFireHandleOutOfLivesEvent(false));
    EXPECT_TRUE(_heard.events.empty());
}

// Play and the pause screen's restart: refused only where the lives popup opened instead.
TEST_F(GameLivesTest, TheGateRefusesPlayOnlyWhenThePopupOpens) {
    struct Case {
        const char* name;
        bool active;
        bool unlimited;
        int lives;
        int needed;
        bool paused;
        bool plays;
    };
    const Case cases[] = {
        {"a life left", true, false, 1, 1, false, true},
        {"no life", true, false, 0, 1, false, false},
        {"restart with one life", true, false, 1, 2, true, false},
        {"restart with two lives", true, false, 2, 2, true, true},
        {"unlimited, no life", true, true, 0, 1, false, true},
        {"unlimited restart with one life", true, true, 1, 2, true, true},
        {"switched off", false, false, 0, 1, false, true},
        {"switched off restart", false, false, 0, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configs::GameConfigs->IsGameLivesActive = c.active;
        SavedGame(c.lives, 0);
        // The save outlives a row of the table, and SavedGame leaves this flag alone, so a row
        // with unlimited lives would otherwise carry over into the next.
        DatabaseManager::SetBool("IsUnlimitedLivesActive", false);
        GameLivesController& lives = Start();
        if (c.unlimited) lives.SetUnlimitedLivesState(true);
        // Starting and switching unlimited lives on make announcements of their own; what is left
        // afterwards comes from the gate.
        _heard.events.clear();
        _heard.models.clear();
        EXPECT_EQ(GameLivesGate::CanPlay(c.needed, c.paused), c.plays);
        if (c.plays) {
            EXPECT_TRUE(_heard.events.empty());
        } else {
            // An ASSERT, because front() on an empty vector is undefined. For "restart with one
            // life", 1 is below the 2 needed, so the popup opens with the paused flag true.
            ASSERT_FALSE(_heard.models.empty());
            EXPECT_EQ(_heard.events.front(), "show GameLivesBuyView");
            EXPECT_EQ(std::any_cast<bool>(_heard.models.front()), c.paused);
        }
        _lives.reset();
    }
}

TEST_F(GameLivesTest, GivingUpAsksFirstOnlyWhenItWouldCostALife) {
    int ran = 0;
    auto action = ActionEventData([&ran] { ++ran; });
    // With no life to lose there is nothing to confirm, and the action runs at once.
    SavedGame(0, 0);
    GameLivesController& lives = Start();
    EventManager::DoFireHandleGiveUpLifeEvent(action);
    EXPECT_EQ(ran, 1);
    EventManager::DoFireAddLivesEvent(2);
    lives.SetUnlimitedLivesState(true);
    EventManager::DoFireHandleGiveUpLifeEvent(action);
    EXPECT_EQ(ran, 2);
    // Two lives and no unlimited period: giving up now has a cost, so the action waits.
    lives.SetUnlimitedLivesState(false);
    _heard.events.clear();
    EventManager::DoFireHandleGiveUpLifeEvent(action);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(_heard.events, std::vector<std::string>{"show GameLivesConfirmView"});
    // The confirm popup's model is the action itself. Calling it stands for the player's yes and
    // raises ran from 2 to 3.
    std::any_cast<ActionEventData>(_heard.models.back()).callback();
    EXPECT_EQ(ran, 3);
}

}  // namespace
