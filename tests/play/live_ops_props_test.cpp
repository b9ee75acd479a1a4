// The live-ops collectables in the real game, on the virtual clock: with an event running they drop into the
// ball every few merges of a normal level; a tap flies one to the HUD's counter and counts it once; an untapped
// one blinks and goes uncounted; the level's end takes the waiting ones away uncounted; none can be tapped while
// it hops in; and none of it touches the tray or the toys. The event itself is a stand-in that answers the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/scene/node.h"
#include "kit/config/configs.h"
#include "kit/config/text_constants.h"
#include "kit/events/event_manager.h"
#include "match/live_ops/mini_live_ops_props_controller.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/bot.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Quorrel::MiniLiveOpsProp;
using Pellun::Casual::Quorrel::MiniLiveOpsPropsController;
using PellunKit::Configurations::Configs;
using PellunKit::Events::Bind;
using quorrel::drive::Driver;

using play_test::Game;
using play_test::IsOpen;
using play_test::Shows;

// The first level (0-based) on which events drop collectables, from the tuning asset (read before a launch).
int FirstEventLevel() {
    std::ifstream file(eng::Assets::Root() + "/Assets/GameConfigs.json");
    std::stringstream text;
    text << file.rdbuf();
    return eng::Json::Parse(text.str())["LiveOpsUnlockLevel"].AsInt() - 1;
}

// Stands in for the running event: answers whether it runs, its theme and its progress, and counts what is
// collected. Only it answers while it is installed.
class EventStandIn {
  public:
    bool available = true;
    int theme = 0;
    int progress = 3;
    int goal = 10;
    int collected = 0;

    void Install() {
        EventManager::OnCanShowLiveOpsView.ClearAllListeners();
        EventManager::OnGetMiniLiveOpsEventPropId.ClearAllListeners();
        EventManager::OnGetMiniLiveOpsPropsData.ClearAllListeners();
        EventManager::OnCanShowLiveOpsView += Bind(this, &EventStandIn::IsRunning);
        EventManager::OnGetMiniLiveOpsEventPropId += Bind(this, &EventStandIn::Theme);
        EventManager::OnGetMiniLiveOpsPropsData += Bind(this, &EventStandIn::Progress);
        EventManager::OnMiniLiveOpsItemCollected += Bind(this, &EventStandIn::Collected);
    }
    void Remove() {
        EventManager::OnCanShowLiveOpsView -= Bind(this, &EventStandIn::IsRunning);
        EventManager::OnGetMiniLiveOpsEventPropId -= Bind(this, &EventStandIn::Theme);
        EventManager::OnGetMiniLiveOpsPropsData -= Bind(this, &EventStandIn::Progress);
        EventManager::OnMiniLiveOpsItemCollected -= Bind(this, &EventStandIn::Collected);
    }

  private:
    bool IsRunning() { return available; }
    int Theme() { return theme; }
    MiniLiveOpsPropCollectionModel Progress() {
        return MiniLiveOpsPropCollectionModel{&Configs::GameConfigs->MiniLiveOpsData[theme], progress, goal};
    }
    void Collected() {
        ++collected;
        ++progress;
    }
};

class LiveOpsProps : public ::testing::Test {
  protected:
    void TearDown() override {
        event.Remove();
        EXPECT_EQ(d.Errors(), 0);
    }

    // A player on `level` with the event stand-in answering from the run's start; once the level is under way,
    // every `matches`-th merge drops a collectable, each living `lifeTime` seconds.
    void Start(int level, int matches, int lifeTime = 12) {
        ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, level, {}, [this] { event.Install(); }));
        ASSERT_TRUE(play_test::WaitForLevel(d));
        Configs::GameConfigs->LiveOpsPropSpawnMatches = matches;
        Configs::GameConfigs->LiveOpsPropSpawnProbability = 1;
        Configs::GameConfigs->LiveOpsPropLifeTime = lifeTime;
    }

    MiniLiveOpsPropsController& Collectables() { return *Game()->GetMiniLiveOpsProps(); }
    int InLevel() { return static_cast<int>(Collectables().PropsInLevel().size()); }
    MiniLiveOpsProp* Last() { return Collectables().PropsInLevel().back().Get(); }

    // Picks the three toys of the next kind; they merge in the tray.
    void Merge() {
        auto* props = Game()->GetProps();
        ASSERT_FALSE(props->RemainingPropsIds().empty());
        const int kind = props->RemainingPropsIds().front();
        for (auto* p : props->PropsOf(kind)) {
            props->PropSelected(p);
            d.Wait(0.3);
        }
        d.Wait(1);
    }

    // Waits until the newest collectable has settled in the ball and can be tapped, at most 5 s.
    bool WaitUntilSettled() {
        for (double end = d.Seconds() + 5; d.Seconds() < end; d.Wait(0.1))
            if (InLevel() > 0 && Last() && Last()->IsInteractable()) return true;
        return false;
    }

    // Taps the collectable as a finger does, brought to the front of the ball first so that no toy covers it.
    void TapOn(MiniLiveOpsProp* prop) {
        ASSERT_NE(prop, nullptr);
        prop->GetNode().SetPosition(eng::Vector3(0, 0.6f, -2.4f));
        d.Frame();
        auto point = d.ScreenPointOf(prop->GetNode());
        ASSERT_TRUE(point.has_value());
        d.TapAt(*point);
    }

    Driver d{{}};
    EventStandIn event;
};

TEST_F(LiveOpsProps, EveryNthMergeOfANormalLevelDropsOneOnceTheEventRuns) {
    // The event is not running yet when the ball game starts; a visit home that finds it running turns it on.
    event.available = false;
    ASSERT_NO_FATAL_FAILURE(Start(FirstEventLevel(), 3));
    for (int merge = 1; merge <= 3; ++merge) ASSERT_NO_FATAL_FAILURE(Merge());
    d.Wait(3);
    EXPECT_EQ(InLevel(), 0) << "no event, no collectable";
    EventManager::DoFireCanSpawnPropEvent(true);
    for (int merge = 1; merge <= 3; ++merge) {
        ASSERT_NO_FATAL_FAILURE(Merge());
        EXPECT_EQ(InLevel(), merge == 3 ? 1 : 0) << "after merge " << merge;
    }
    MiniLiveOpsProp* prop = Last();
    ASSERT_NE(prop, nullptr);
    EXPECT_FALSE(prop->IsInteractable()) << "still hopping in";
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(prop->GetNode().Parent(), Game()->GetParentTransform()) << "among the toys, in the ball's physics";
    const eng::Vector3 offset = prop->GetNode().Position() - Game()->GetParentTransform()->Position();
    EXPECT_LT(eng::Magnitude(offset), 3.0f) << "inside the glass";
    EXPECT_EQ(Collectables().PropsMergeCount(), 0);

    // Three more merges, another one.
    for (int merge = 1; merge <= 3; ++merge) ASSERT_NO_FATAL_FAILURE(Merge());
    EXPECT_EQ(InLevel(), 2);
    EXPECT_EQ(event.collected, 0);
}

TEST_F(LiveOpsProps, ADailyLevelNeitherCountsNorDrops) {
    // The daily puzzles are not open to players yet; the match asks for a daily level's merges all the same.
    ASSERT_NO_FATAL_FAILURE(Start(FirstEventLevel(), 1));
    for (int merge = 0; merge < 5; ++merge) Collectables().CheckForPropSpawn(LevelType::DailyChallenge);
    d.Wait(3);
    EXPECT_EQ(InLevel(), 0);
    EXPECT_EQ(Collectables().PropsMergeCount(), 0);
    // Nor does a level before the events' first one.
    ASSERT_NO_FATAL_FAILURE(Start(FirstEventLevel() - 1, 1));
    ASSERT_NO_FATAL_FAILURE(Merge());
    d.Wait(3);
    EXPECT_EQ(InLevel(), 0);
}

TEST_F(LiveOpsProps, ATapFliesItToTheCounterWhichCountsItOnceAndSlidesAway) {
    ASSERT_NO_FATAL_FAILURE(Start(FirstEventLevel(), 1));
    ASSERT_NO_FATAL_FAILURE(Merge());
    ASSERT_TRUE(WaitUntilSettled());
    auto* g = Game();
    const int kinds = g->GetProps()->RemainingProps();
    const std::vector<int> tray = g->GetTray()->GetPropsFromTray();
    EXPECT_EQ(Driver::FindActive("MiniLiveOps"), nullptr) << "the counter waits out of sight";

    eng::Handle<MiniLiveOpsProp> prop(Last());
    ASSERT_NO_FATAL_FAILURE(TapOn(prop.Get()));
    d.Wait(0.1);
    EXPECT_EQ(event.collected, 1) << "it counts as it leaves the ball";
    EXPECT_EQ(InLevel(), 0);
    EXPECT_NE(Driver::FindActive("MiniLiveOps"), nullptr) << "the counter slides in";
    EXPECT_TRUE(Shows("3/10")) << "the progress before this one";

    d.Wait(1.3);  // the hop out of the ball and the flight to the counter
    EXPECT_TRUE(Shows("4/10"));
    EXPECT_FALSE(prop->IsInteractable());
    d.Wait(1.5);  // the icon's pulse and the slide out
    EXPECT_EQ(Driver::FindActive("MiniLiveOps"), nullptr);
    EXPECT_FALSE(prop) << "gone after landing";
    EXPECT_EQ(event.collected, 1);
    EXPECT_EQ(g->GetProps()->RemainingProps(), kinds);
    EXPECT_EQ(g->GetTray()->GetPropsFromTray(), tray);
    EXPECT_FALSE(g->Flow()->IsLevelFailed());
}

TEST_F(LiveOpsProps, TwoTappedInARowBothLandOnTheCounterBeforeItGoes) {
    ASSERT_NO_FATAL_FAILURE(Start(FirstEventLevel(), 1));
    ASSERT_NO_FATAL_FAILURE(Merge());
    ASSERT_NO_FATAL_FAILURE(Merge());
    ASSERT_TRUE(WaitUntilSettled());
    ASSERT_EQ(InLevel(), 2);
    MiniLiveOpsProp* first = Collectables().PropsInLevel()[0].Get();
    MiniLiveOpsProp* second = Collectables().PropsInLevel()[1].Get();
    ASSERT_TRUE(first->IsInteractable());
    ASSERT_NO_FATAL_FAILURE(TapOn(first));
    d.Wait(0.9);
    EXPECT_TRUE(Shows("3/10"));
    ASSERT_NO_FATAL_FAILURE(TapOn(second));
    d.Wait(0.1);
    EXPECT_TRUE(Shows("4/10")) << "the second shows the progress the first has made";
    EXPECT_EQ(event.collected, 2);
    // The first lands and pulses; the counter stays for the second, which lands on it.
    d.Wait(1.4);
    EXPECT_NE(Driver::FindActive("MiniLiveOps"), nullptr);
    EXPECT_TRUE(Shows("5/10"));
    d.Wait(1.5);
    EXPECT_EQ(Driver::FindActive("MiniLiveOps"), nullptr);
    EXPECT_EQ(event.collected, 2);
}

TEST_F(LiveOpsProps, OneLeftAloneBlinksInItsLastQuarterAndGoesUncounted) {
    ASSERT_NO_FATAL_FAILURE(Start(FirstEventLevel(), 1, 8));
    ASSERT_NO_FATAL_FAILURE(Merge());
    ASSERT_TRUE(WaitUntilSettled());
    eng::Handle<MiniLiveOpsProp> prop(Last());
    d.Wait(4.5);
    EXPECT_FALSE(prop->IsBlinking());
    d.Wait(1);
    EXPECT_TRUE(prop->IsBlinking()) << "from 5 s of its 8";
    EXPECT_TRUE(prop->IsInteractable());
    d.Wait(2.6);
    EXPECT_FALSE(prop) << "gone after 8 s";
    EXPECT_EQ(InLevel(), 0);
    EXPECT_EQ(event.collected, 0);
    EXPECT_EQ(Driver::FindActive("MiniLiveOps"), nullptr);
}

TEST_F(LiveOpsProps, NoneCanBeTappedWhileItHopsIn) {
    ASSERT_NO_FATAL_FAILURE(Start(FirstEventLevel(), 1));
    ASSERT_NO_FATAL_FAILURE(Merge());
    ASSERT_EQ(InLevel(), 1);
    MiniLiveOpsProp* prop = Last();
    // Above the ball, where it pauses before it jumps in.
    d.Wait(0.4);
    auto point = d.ScreenPointOf(prop->GetNode());
    ASSERT_TRUE(point.has_value());
    d.TapAt(*point);
    d.Wait(0.2);
    EXPECT_EQ(event.collected, 0);
    EXPECT_EQ(InLevel(), 1);
    ASSERT_TRUE(WaitUntilSettled());
}

TEST_F(LiveOpsProps, OneOnItsWayWhenTheLevelRestartsNeverLands) {
    // Still loading: the first one of a run waits for its template.
    ASSERT_NO_FATAL_FAILURE(Start(FirstEventLevel(), 1));
    Collectables().CheckForPropSpawn(LevelType::Normal);
    Collectables().ForceRemoveProps();
    d.Wait(3);
    EXPECT_EQ(InLevel(), 0);

    // Hopping in: taken away a second into its entry, before it reaches the ball, it never becomes tappable.
    Collectables().CheckForPropSpawn(LevelType::Normal);
    ASSERT_EQ(InLevel(), 1) << "the template has loaded by now";
    eng::Handle<MiniLiveOpsProp> prop(Last());
    d.Wait(0.2);
    ASSERT_TRUE(play_test::Tap(d, "PauseButton"));
    ASSERT_TRUE(play_test::Tap(d, "RestartButton", 0.2));
    EXPECT_EQ(InLevel(), 0);
    bool tappable = false;
    for (int i = 0; i < 20 && prop; ++i, d.Wait(0.1)) tappable = tappable || prop->IsInteractable();
    EXPECT_FALSE(tappable);
    EXPECT_FALSE(prop);
    EXPECT_EQ(event.collected, 0);
}

TEST_F(LiveOpsProps, AWonLostOrRestartedLevelTakesTheWaitingOnesAwayUncounted) {
    enum class End { Won, Lost, Restarted };
    for (End end : {End::Won, End::Lost, End::Restarted}) {
        SCOPED_TRACE(static_cast<int>(end));
        event = EventStandIn{};
        ASSERT_NO_FATAL_FAILURE(Start(FirstEventLevel(), 2, 1000));
        ASSERT_NO_FATAL_FAILURE(Merge());
        ASSERT_NO_FATAL_FAILURE(Merge());
        ASSERT_TRUE(WaitUntilSettled());
        ASSERT_NO_FATAL_FAILURE(Merge());
        EXPECT_EQ(Collectables().PropsMergeCount(), 1);
        eng::Handle<MiniLiveOpsProp> prop(Last());
        // The ball game stays, out of sight behind the level-complete screen.
        MiniLiveOpsPropsController& collectables = Collectables();
        switch (end) {
            case End::Won:
                ASSERT_NO_FATAL_FAILURE(play_test::PickEveryToy(d));
                break;
            case End::Lost: {
                // The tray topped up with one toy of each kind, then the retry.
                auto* g = Game();
                for (int id : g->GetProps()->RemainingPropsIds()) {
                    if (g->Flow()->SlotsFull()) break;
                    const std::vector<int> row = g->GetTray()->GetPropsFromTray();
                    if (std::find(row.begin(), row.end(), id) != row.end()) continue;
                    g->GetProps()->PropSelected(g->GetProps()->PropsOf(id).front());
                    d.Wait(0.4);
                }
                d.Wait(2);
                ASSERT_TRUE(IsOpen("SpaceFull"));
                d.Wait(Configs::ViewConfigs->AdButtonDuration + 0.5);
                ASSERT_TRUE(play_test::Tap(d, "RetryButton"));
                // The streak at stake asks once more.
                if (IsOpen("SpaceFull")) {
                    d.Wait(0.6);
                    ASSERT_TRUE(play_test::Tap(d, "RetryButton"));
                }
                ASSERT_NO_FATAL_FAILURE(play_test::CloseAnyCard(d));
                break;
            }
            case End::Restarted:
                ASSERT_TRUE(play_test::Tap(d, "PauseButton"));
                ASSERT_TRUE(play_test::Tap(d, "RestartButton", 0.2));
                break;
        }
        EXPECT_TRUE(collectables.PropsInLevel().empty());
        EXPECT_FALSE(prop && prop->IsInteractable());
        d.Wait(1.2);
        EXPECT_FALSE(prop) << "gone a moment later";
        EXPECT_EQ(event.collected, 0);
        // A won level starts the next from no merges; a lost or restarted one keeps its merge for its next try.
        if (end == End::Won) {
            ASSERT_TRUE(play_test::WaitForScreen(d, "LevelComplete"));
        }
        EXPECT_EQ(collectables.PropsMergeCount(), end == End::Won ? 0 : 1);
    }
}

TEST_F(LiveOpsProps, TheBotPlaysALevelThatDropsOneOnEveryMergeToItsWin) {
    ASSERT_NO_FATAL_FAILURE(Start(FirstEventLevel(), 1));
    ASSERT_NO_FATAL_FAILURE(Merge());
    ASSERT_TRUE(WaitUntilSettled());
    std::ostringstream out;
    const eng::Json summary = quorrel::drive::RunBot(d, 1, out);
    EXPECT_EQ(summary["won"].AsInt(), 1) << out.str();
    EXPECT_EQ(summary["errors"].AsInt(), 0);
}

}  // namespace

namespace {

// With the game's own event (no stand-in): the tap that completes the week's first step is saved at once, the
// level-complete screen sends the player home to it, and the reward popup there pays it.
TEST_F(LiveOpsProps, ATappedCollectableCompletesTheRealEventsStepWhichIsPaidAtHome) {
    const int level = FirstEventLevel() + 5;
    ASSERT_NO_FATAL_FAILURE(play_test::LaunchPlayer(d, level, {{"MiniLiveOpsProgress", "0"}}));
    ASSERT_TRUE(play_test::WaitForLevel(d));
    const int goal = EventManager::DoFireGetMiniLiveOpsPropsDataEvent().ToCollect;
    ASSERT_GT(goal, 0);
    ASSERT_TRUE(Driver::SetSavedValue("MiniLiveOpsProgress", std::to_string(goal - 1)));
    Configs::GameConfigs->LiveOpsPropSpawnMatches = 1;
    Configs::GameConfigs->LiveOpsPropSpawnProbability = 1;
    Configs::GameConfigs->LiveOpsPropLifeTime = 30;

    ASSERT_NO_FATAL_FAILURE(Merge());
    ASSERT_TRUE(WaitUntilSettled());
    ASSERT_NO_FATAL_FAILURE(TapOn(Last()));
    d.Wait(2);
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), std::to_string(goal));
    EXPECT_TRUE(EventManager::DoFireIsMiniLiveOpsEventCompleteEvent());

    Configs::GameConfigs->LiveOpsPropSpawnProbability = 0;
    play_test::WinAndClaimStars(d);
    ASSERT_FALSE(HasFatalFailure());
    if (play_test::WaitForScreen(d, "PremiumPropRvOffer", 1)) {
        ASSERT_TRUE(play_test::Tap(d, "PremiumPropRvOffer/Container/RvGroup/NoThanksButton", 0.5));
    }
    ASSERT_TRUE(play_test::WaitForContinueButton(d));
    EXPECT_TRUE(Shows(TextConstants::MiniLiveOpsRewardReady));
    ASSERT_TRUE(play_test::Tap(d, "LevelComplete/Final/HomeButton", 1.5));
    play_test::CloseAnyCard(d);
    ASSERT_TRUE(play_test::WaitForScreen(d, "MiniLiveOpsRewardView", 5)) << "the reward waits at home";
    d.Wait(0.5);
    ASSERT_TRUE(play_test::Tap(d, "MiniLiveOpsRewardView/Container/Buttons/ClaimButton", 3));
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsProgress"), "0");
    EXPECT_EQ(Driver::SavedValue("MiniLiveOpsSubEventId"), "1");
    EXPECT_FALSE(IsOpen("MiniLiveOpsRewardView"));
}

}  // namespace
