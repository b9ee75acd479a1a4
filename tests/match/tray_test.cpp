// The tray driven on the virtual clock with its shipped template, a small ball of props standing in for the
// props controller, and a recording level-end flow.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "kit/data/database_manager.h"
#include "match/tray/tray_controller.h"
#include "match/tray/tray_state.h"
#include "tests/match/match_fixture.h"

namespace {

using namespace Pellun::Casual::Quorrel;
using PellunKit::Database::DatabaseManager;

// The props controller's side: a ball that hands props to the tray and takes them back.
struct FakeBall : ITrayHandler {
    eng::Node* node = nullptr;
    TrayController* tray = nullptr;
    std::vector<Prop*> inBall;
    std::vector<int> removedKinds;
    int merges = 0;
    bool magnet = false;

    Prop* Find(int kind) {
        auto it = std::find_if(inBall.begin(), inBall.end(), [kind](Prop* p) { return p->PropID() == kind; });
        return it == inBall.end() ? nullptr : *it;
    }
    // A pick as the props controller makes it: the prop leaves the ball only when the tray takes it.
    bool Pick(int kind, PropSelectionType type = PropSelectionType::Simple) {
        Prop* p = Find(kind);
        if (!p) return false;
        p->SetPropSelectionType(type);
        if (!tray->MovePropToTray(p)) return false;
        inBall.erase(std::find(inBall.begin(), inBall.end(), p));
        return true;
    }
    void MovePropBackInOrb(Prop* prop, int index) override {
        inBall.push_back(prop);
        prop->MovePropToOrb(node, index);
    }
    bool IsMagnetActive() override { return magnet; }
    void PropsMerged() override { ++merges; }
    void RemoveProp(int propId) override { removedKinds.push_back(propId); }
};

struct FakeFlow : ITrayOutOfSlotsHandler, ITrayItemsMergeHandler, IHeartBeat {
    int outOfSlots = 0, closeToFull = 0, merged = 0, heartBeats = 0, heartStops = 0;
    struct Complete {
        eng::Vector3 at;
        bool premium, boosted;
    };
    std::vector<Complete> completes;
    void TrayOutOfSlots() override { ++outOfSlots; }
    void TrayCloseToFull() override { ++closeToFull; }
    void TrayPropsMergeComplete(eng::Vector3 at, eng::Vector3, bool premium, bool boosted) override {
        completes.push_back({at, premium, boosted});
    }
    void TrayPropsMerged() override { ++merged; }
    void PlayHeartBeat() override { ++heartBeats; }
    void StopHeartBeat() override { ++heartStops; }
};

class TrayTest : public test::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        ball.node = eng::Node::Create("Ball");
        for (int kind = 1; kind <= 9; ++kind)
            for (int copy = 0; copy < 3; ++copy) {
                eng::Node* n = eng::Node::Create("Prop", ball.node);
                n->SetLocalPosition({static_cast<float>(kind) * 0.3f - 1.5f, static_cast<float>(copy) * 0.4f, 0});
                Prop* p = n->AddComponent<SimpleProp>();
                p->SetPropID(kind);
                ball.inBall.push_back(p);
                all.push_back(eng::Handle<Prop>(p));
            }
        tray = eng::Instantiate("prefabs/match/Tray")->GetComponent<TrayController>();
        ASSERT_TRUE(tray);
        ball.tray = tray;
        tray->Initialize(&flow, &ball, &flow, &flow, nullptr);
        tray->LoadNewTray("Normal");
    }
    std::vector<int> Kinds() { return tray->GetPropsFromTray(); }
    // Long enough for every flight, merge and compaction to play out.
    void Settle() { Run(2.0f); }
    void Land() { Run(Game().PropMoveTime + 0.05f); }
    bool InTray(const Prop* p) const {
        return std::any_of(tray->Row().begin(), tray->Row().end(), [p](auto& h) { return h.Get() == p; });
    }
    // Every prop is in exactly one place: the ball, the tray's row, or merged away (hidden).
    void ExpectEachPropOnce() {
        for (auto& h : all) {
            ASSERT_TRUE(h);
            const int inBall = static_cast<int>(std::count(ball.inBall.begin(), ball.inBall.end(), h.Get()));
            const int inRow = InTray(h.Get()) ? 1 : 0;
            const int merged = h->GetNode().ActiveSelf() ? 0 : 1;
            EXPECT_EQ(inBall + inRow + merged, 1) << "prop of kind " << h->PropID();
        }
        int counted = 0;
        for (int kind = 1; kind <= 9; ++kind) counted += tray->GetPropCountInTray(kind);
        EXPECT_LE(counted, static_cast<int>(tray->Row().size()));
        EXPECT_EQ(tray->SlotsFilled(), static_cast<int>(tray->Row().size()));
    }

    FakeBall ball;
    FakeFlow flow;
    TrayController* tray = nullptr;
    std::vector<eng::Handle<Prop>> all;
};

TEST_F(TrayTest, ANewPropLandsNextToItsKind) {
    struct Case {
        const char* name;
        std::vector<int> picks;  // 0: let everything picked so far land
        std::vector<int> row;
    };
    const Case cases[] = {
        {"after its landed kind", {1, 1, 2, 0, 1}, {1, 1, 1, 2}},
        {"between two kinds", {1, 2, 3, 0, 2}, {1, 2, 2, 3}},
        {"a new kind at the end", {1, 2, 0, 3}, {1, 2, 3}},
        // A kind still flying in has no group yet: the second goes to the end, which is next to the first.
        {"during its first flight", {4, 4}, {4, 4}},
        {"behind a flying kind", {1, 0, 2, 1}, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        tray->ReloadTray();
        for (auto& h : all)
            if (!InTray(h.Get()) && h->GetNode().ActiveSelf() &&
                std::count(ball.inBall.begin(), ball.inBall.end(), h.Get()) == 0)
                ball.inBall.push_back(h.Get());
        for (int kind : c.picks) {
            if (kind == 0)
                Land();
            else
                ASSERT_TRUE(ball.Pick(kind)) << c.name;
        }
        EXPECT_EQ(Kinds(), c.row) << c.name;
    }
}

TEST_F(TrayTest, TheMovedPropsGlideOneWellOnAndTheSpinStaysInStep) {
    ball.Pick(1);
    ball.Pick(2);
    ball.Pick(3);
    Land();
    tray->Slot(1)->HeldObject()->SetLocalEulerAngles({0, 40, 0});
    ball.Pick(2);
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 2, 2, 3}));
    // The 3 moved from well 2 to well 3; the new 2 took well 2 with the rotation of its neighbour.
    EXPECT_EQ(tray->Slot(3)->HeldObject(), tray->Row()[3]->PropTransform());
    EXPECT_EQ(tray->Slot(2)->HeldObject(), tray->Row()[2]->PropTransform());
    EXPECT_NEAR(tray->Slot(2)->HeldObject()->LocalEulerAngles().y, 40, 0.5f);
    Run(Game().PropMoveTime + 0.05f);
    // In the end every prop rests at the centre of its well, scaled for the tray.
    for (int i = 0; i < 4; ++i) {
        eng::Node* n = tray->Row()[static_cast<size_t>(i)]->PropTransform();
        EXPECT_LT(eng::Magnitude(n->Position() - tray->Slot(i)->GetSlotPosition()), 0.02f) << i;
    }
}

TEST_F(TrayTest, ThreeAlikeMergeAtTheSecondAndTheRowClosesUp) {
    ball.Pick(1);
    ball.Pick(5);
    Land();
    ball.Pick(1);
    Land();
    const float T = Game().PropsMergeTime;
    ball.Pick(1, PropSelectionType::Hint);  // the third decides: an automatic merge
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 1, 1, 5}));
    const eng::Vector3 second = tray->Slot(1)->GetSlotPosition();
    Run(Game().PropMoveTimeInBoost + 0.02f);
    // The test merged at once: props out of the row, the flow told, the notice still to come.
    EXPECT_EQ(Kinds(), (std::vector<int>{5}));
    EXPECT_EQ(tray->SlotsFilled(), 1);
    EXPECT_EQ(flow.merged, 1);
    EXPECT_EQ(ball.merges, 1);
    EXPECT_TRUE(flow.completes.empty());
    Run(0.7f * T);
    ASSERT_EQ(flow.completes.size(), 1u);
    EXPECT_LT(eng::Magnitude(flow.completes[0].at - second), 0.05f);
    EXPECT_TRUE(flow.completes[0].boosted);
    EXPECT_FALSE(flow.completes[0].premium);
    // The 5 still waits in well 3 until the compaction, 1.5 x PropsMergeTime after the test.
    EXPECT_EQ(tray->Slot(3)->HeldObject(), tray->Row()[0]->PropTransform());
    Run(0.8f * T + 0.05f);
    EXPECT_EQ(tray->Slot(0)->HeldObject(), tray->Row()[0]->PropTransform());
    for (int i = 1; i < tray->SlotCount(); ++i) EXPECT_TRUE(tray->Slot(i)->IsPlusShown()) << i;
    Settle();
    for (auto& h : all) EXPECT_EQ(h->GetNode().ActiveSelf(), h->PropID() != 1) << h->PropID();
    EXPECT_EQ(flow.completes.size(), 1u);
    EXPECT_EQ(flow.outOfSlots, 0);
}

TEST_F(TrayTest, AFullRowIsReportedOnceAndRefusesTaps) {
    // Six kinds fill six wells: the warnings come at five and six, each with a close-to-full notice.
    for (int kind = 1; kind <= 6; ++kind) {
        ball.Pick(kind);
        Land();
    }
    EXPECT_EQ(flow.closeToFull, 2);
    EXPECT_EQ(flow.heartBeats, 1);
    auto* indicator = tray->GetNode().GetComponentInChildren<TrayLastSlot>(true);
    ASSERT_TRUE(indicator);
    EXPECT_TRUE(indicator->IsWarningActive);
    // The seventh completes nothing: the row is full, and so reported once, after its flight.
    ball.Pick(7);
    EXPECT_EQ(flow.outOfSlots, 0);
    Land();
    EXPECT_EQ(flow.outOfSlots, 1);
    EXPECT_FALSE(ball.Pick(8));
    EXPECT_EQ(tray->SlotsFilled(), 7);
    Settle();
    EXPECT_EQ(flow.outOfSlots, 1);
    ExpectEachPropOnce();

    // The revive clears the tray: every prop back in the ball, the warning and the heartbeat off.
    tray->ClearTray();
    EXPECT_EQ(tray->SlotsFilled(), 0);
    EXPECT_FALSE(indicator->IsWarningActive);
    EXPECT_EQ(flow.heartStops, 1);
    Settle();
    ExpectEachPropOnce();

    // Six props, then one that completes its kind: it merges and the level goes on.
    for (int kind : {1, 1, 2, 3, 4, 5}) {
        ball.Pick(kind);
        Land();
    }
    ASSERT_TRUE(ball.Pick(1));
    Settle();
    EXPECT_EQ(flow.outOfSlots, 1);
    EXPECT_EQ(Kinds(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_FALSE(indicator->IsWarningActive);
}

TEST_F(TrayTest, TheWarningFollowsTheWellsLeft) {
    auto* indicator = tray->GetNode().GetComponentInChildren<TrayLastSlot>(true);
    const auto& colors = Game().TrayWarningColors;
    auto shows = [&](int warning) {
        if (!indicator->IsWarningActive) return warning < 0;
        eng::Color c = indicator->CurrentIndicator()->color;
        eng::Color want = colors[static_cast<size_t>(warning)];
        return warning >= 0 && c.r == want.r && c.g == want.g && c.b == want.b;
    };
    // Wells filled -> the warning shown (-1 none, 0 second-last, 1 last), close-to-full notices, heartbeats.
    struct Step {
        int filled, warning, notices, heartBeats;
    };
    const Step steps[] = {{3, -1, 0, 0}, {4, -1, 0, 0}, {5, 0, 1, 0}, {6, 1, 2, 1}, {7, 1, 3, 2}};
    for (const Step& s : steps) {
        while (tray->SlotsFilled() < s.filled) ball.Pick(tray->SlotsFilled() + 1);
        Land();
        EXPECT_TRUE(shows(s.warning)) << s.filled;
        EXPECT_EQ(flow.closeToFull, s.notices) << s.filled;
        EXPECT_EQ(flow.heartBeats, s.heartBeats) << s.filled;
    }
    // A bomb steps back without a notice; hiding stops the heartbeat with the indicator.
    tray->ApplyBombOnTray(1);
    EXPECT_TRUE(shows(1));
    tray->ApplyBombOnTray(1);
    EXPECT_TRUE(shows(0));
    EXPECT_EQ(flow.heartStops, 0);
    tray->ApplyBombOnTray(1);
    EXPECT_TRUE(shows(-1));
    EXPECT_EQ(flow.heartStops, 1);
    EXPECT_EQ(flow.closeToFull, 3);

    // A hint lands before the tap picked just before it: the row jumps to its last well, and the warning
    // shows at once rather than a heartbeat under a hidden indicator.
    tray->ClearTray();
    for (int kind = 1; kind <= 4; ++kind) ball.Pick(kind);
    Land();
    ball.Pick(5);
    ball.Pick(6, PropSelectionType::Hint);
    Run(Game().PropMoveTimeInBoost + 0.02f);
    EXPECT_TRUE(shows(1));
    Land();
    EXPECT_TRUE(shows(0));
    const int stops = flow.heartStops;
    tray->ClearTray();
    EXPECT_TRUE(shows(-1));
    EXPECT_EQ(flow.heartStops, stops + 1);
}

TEST_F(TrayTest, StepsOfAnAttemptThatWasResetDoNothing) {
    // Seven props in the air and a merge under way when the level restarts.
    for (int kind : {1, 1}) {
        ball.Pick(kind);
        Land();
    }
    ball.Pick(1);
    for (int kind = 2; kind <= 7; ++kind) ball.Pick(kind);
    Run(Game().PropMoveTime + 0.01f);  // the merge test has run; its notice and compaction are pending
    ASSERT_EQ(flow.merged, 1);
    tray->ReloadTray();
    for (auto& h : all)
        if (h->GetNode().ActiveSelf() && std::count(ball.inBall.begin(), ball.inBall.end(), h.Get()) == 0)
            ball.inBall.push_back(h.Get());
    // The new attempt fills the row at once; the old steps must neither count their props nor report.
    for (int kind = 2; kind <= 8; ++kind) ball.Pick(kind);
    Settle();
    EXPECT_TRUE(flow.completes.empty());
    EXPECT_EQ(flow.outOfSlots, 1);
    EXPECT_EQ(Kinds(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    for (int kind = 2; kind <= 8; ++kind) EXPECT_EQ(tray->GetPropCountInTray(kind), 1) << kind;
    EXPECT_EQ(DatabaseManager::GetString("TraySlotsNormal"), "2,3,4,5,6,7,8");
}

TEST_F(TrayTest, ClearingOrRemovingWhilePropsFlyLosesAndDoublesNothing) {
    ball.Pick(1);
    ball.Pick(2);
    Land();
    ball.Pick(1);  // lands next to its kind, in flight
    ball.Pick(3);  // a new kind, in flight
    ASSERT_TRUE(tray->IsInFlight(tray->Row()[1].Get()));
    tray->ClearTray();
    ExpectEachPropOnce();
    Settle();  // the cancelled arrivals fall due
    ExpectEachPropOnce();
    EXPECT_TRUE(Kinds().empty());
    for (int kind = 1; kind <= 3; ++kind) EXPECT_EQ(tray->GetPropCountInTray(kind), 0) << kind;
    EXPECT_EQ(flow.merged, 0);
    EXPECT_EQ(DatabaseManager::GetString("TraySlotsNormal"), "");

    // A bomb while the rightmost kind is half landed takes all of it, flying or not, and nothing else.
    ball.Pick(4);
    ball.Pick(5);
    Land();
    ball.Pick(5);
    tray->ApplyBombOnTray(1);
    EXPECT_EQ(Kinds(), (std::vector<int>{4}));
    EXPECT_EQ(ball.removedKinds, (std::vector<int>{5}));
    EXPECT_EQ(tray->SlotsFilled(), 1);
    Settle();
    EXPECT_EQ(tray->GetPropCountInTray(5), 0);
    EXPECT_EQ(tray->SlotsFilled(), 1);
    EXPECT_EQ(DatabaseManager::GetString("TraySlotsNormal"), "4");
    // A bomb stronger than the tray stops on the empty row.
    tray->ApplyBombOnTray(3);
    EXPECT_TRUE(Kinds().empty());
    EXPECT_EQ(ball.removedKinds, (std::vector<int>{5, 4}));
    // Picks go on normally afterwards.
    ball.Pick(6);
    ball.Pick(6);
    ball.Pick(6);
    Settle();
    EXPECT_EQ(flow.merged, 1);
    EXPECT_TRUE(Kinds().empty());
}

TEST_F(TrayTest, APropSentBackAndPickedAgainIsCountedByItsLatestFlight) {
    for (int kind = 2; kind <= 6; ++kind) ball.Pick(kind);
    Land();
    ball.Pick(1);  // the sixth prop, in flight
    Prop* again = tray->Row().back().Get();
    tray->ClearTray(1, false);
    ASSERT_EQ(tray->SlotsFilled(), 5);
    Run(0.1f);
    ball.Pick(7);
    // The same prop again, now the one that fills the row.
    ASSERT_TRUE(tray->MovePropToTray(again));
    std::erase(ball.inBall, again);
    Run(Game().PropMoveTime - 0.05f);
    // The first flight of kind 1 has fallen due; it no longer brings the prop.
    EXPECT_EQ(tray->GetPropCountInTray(1), 0);
    EXPECT_EQ(flow.outOfSlots, 0);
    Settle();
    EXPECT_EQ(tray->GetPropCountInTray(1), 1);
    EXPECT_EQ(flow.outOfSlots, 1);
    ExpectEachPropOnce();
}

TEST_F(TrayTest, ADiscoBallPickGathersItsKindOnTheTopRowAndIsNeverRefused) {
    for (int kind : {1, 1, 2, 3, 4, 5, 6}) {
        ball.Pick(kind);
        Land();
    }
    ASSERT_EQ(flow.outOfSlots, 1);
    ASSERT_FALSE(ball.Pick(1));
    ASSERT_TRUE(ball.Pick(1, PropSelectionType::DiscoBall));
    // The kind left the row for the top row at once; the rest closed up; the count still holds all three.
    EXPECT_EQ(Kinds(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(tray->SlotsFilled(), 8);
    EXPECT_EQ(tray->GetPropCountInTray(1), 3);
    auto* refs = tray->GetNode().GetComponent<TrayRefs>();
    for (int i = 0; i < 3; ++i) EXPECT_NE(refs->TopSlots[static_cast<size_t>(i)]->HeldObject(), nullptr) << i;
    Settle();
    EXPECT_EQ(flow.merged, 1);
    ASSERT_EQ(flow.completes.size(), 1u);
    EXPECT_TRUE(flow.completes[0].boosted);
    EXPECT_EQ(tray->SlotsFilled(), 5);
    EXPECT_EQ(flow.outOfSlots, 1);
    ExpectEachPropOnce();
}

TEST_F(TrayTest, TheMiniTrayAddsAWellAndABannerLiftsTheTray) {
    eng::Node* body = tray->GetNode().Find("Body");
    EXPECT_FLOAT_EQ(body->Position().y, Game().NormalTrayYPosition);
    EventManager::DoFireMiniTrayPurchasedEvent();
    EXPECT_EQ(tray->SlotCount(), 8);
    EXPECT_FLOAT_EQ(body->Position().y, Game().ExtraTrayYPositionRange.MinValue);
    EXPECT_FLOAT_EQ(body->LocalScale().x, Game().TrayScaleRange.MinValue);
    // The full test counts the extra well.
    for (int kind = 1; kind <= 7; ++kind) ball.Pick(kind);
    Settle();
    EXPECT_EQ(flow.outOfSlots, 0);
    ball.Pick(8);
    Settle();
    EXPECT_EQ(flow.outOfSlots, 1);
    tray->ClearTray();
    EventManager::DoFireMiniTrayRemovedEvent();
    EXPECT_EQ(tray->SlotCount(), 7);
    EXPECT_FLOAT_EQ(body->Position().y, Game().NormalTrayYPosition);
    EventManager::DoFireBannerAdStateUpdatedEvent(true);
    EXPECT_FLOAT_EQ(body->Position().y, Game().TrayBannerPositionRange.MinValue);
    EXPECT_EQ(tray->SlotCount(), 7);
    EventManager::DoFireBannerAdStateUpdatedEvent(false);
    EXPECT_FLOAT_EQ(body->Position().y, Game().NormalTrayYPosition);
}

TEST_F(TrayTest, TheSavedRowRoundTrips) {
    for (int kind : {5, 5}) {
        ball.Pick(kind);
        Land();
    }
    ball.Pick(7);
    Land();
    EXPECT_EQ(DatabaseManager::GetString("TraySlotsNormal"), "5,5,7");
    EXPECT_EQ(tray->LoadPropsFromTray(), (std::vector<int>{5, 5, 7}));

    struct Case {
        const char* text;
        std::vector<int> kinds;
    };
    const Case cases[] = {{"5,5,12", {5, 5, 12}}, {"", {}}, {"3,x,4", {3, 0, 4}}, {"9", {9}}};
    TrayState state;
    state.UpdateTrayKey("DailyChallenge");
    for (const Case& c : cases) {
        DatabaseManager::SetString("TraySlotsDailyChallenge", c.text);
        EXPECT_EQ(state.GetTrayData(), c.kinds) << c.text;
    }
    state.SetTrayData({12, 12, 3});
    EXPECT_EQ(DatabaseManager::GetString("TraySlotsDailyChallenge"), "12,12,3");
    // Each level type keeps its own row; clearing one leaves the other.
    tray->ForceClearTrayState("DailyChallenge");
    EXPECT_FALSE(DatabaseManager::HasKey("TraySlotsDailyChallenge"));
    EXPECT_EQ(DatabaseManager::GetString("TraySlotsNormal"), "5,5,7");
}

}  // namespace

TEST_F(TrayTest, TheMiniTraysEighthSlotGrowsInTakesAPropAndMergesAtTheRightEnd) {
    EventManager::DoFireMiniTrayPurchasedEvent();
    ASSERT_EQ(tray->SlotCount(), 8);
    eng::Node* extra = tray->GetNode().Find("Body")->Find("Slots")->Find("Extra0");
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->ActiveInHierarchy());
    EXPECT_LT(extra->LocalScale().x, 0.5f) << "a slot gained in play grows into place";
    Run(TrayController::kExtraSlotPopDuration + 0.05f);
    EXPECT_FLOAT_EQ(extra->LocalScale().x, 1.0f);
    // A second grant while the slot is there does not play it again.
    EventManager::DoFireMiniTrayPurchasedEvent();
    EXPECT_FLOAT_EQ(extra->LocalScale().x, 1.0f);

    // Five kinds, then three of a sixth: the last lands in the eighth slot and the three merge there.
    for (int kind = 1; kind <= 5; ++kind) ASSERT_TRUE(ball.Pick(kind));
    ASSERT_TRUE(ball.Pick(6));
    ASSERT_TRUE(ball.Pick(6));
    Settle();
    EXPECT_EQ(tray->SlotsFilled(), 7);
    EXPECT_EQ(flow.outOfSlots, 0);
    ASSERT_TRUE(ball.Pick(6));
    Land();
    Settle();
    EXPECT_EQ(flow.outOfSlots, 0);
    ASSERT_EQ(flow.completes.size(), 1u);
    EXPECT_EQ(Kinds(), (std::vector<int>{1, 2, 3, 4, 5}));
    ExpectEachPropOnce();
}
