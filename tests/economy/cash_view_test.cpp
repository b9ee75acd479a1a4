// The coin counter in the real game: the count-up the player sees, the coins that fly, the text, the query's
// answer, and a gain that is paid exactly once when the game closes during its count-up.
#include <gtest/gtest.h>

#include <string>

#include "economy/cash/cash_view.h"
#include "economy/cash/owed_cash.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "kit/ui/ui_view_controller.h"
#include "tests/play/play_fixture.h"
#include "tools/drive/driver.h"

namespace {

using Pellun::Casual::Cash::CashView;
using Pellun::Casual::Cash::OwedCash;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using quorrel::drive::Driver;

double Coins() { return CurrencyManager::GetCurrency(Currency::Cash); }

// A gain as a giver asks for it; a model made without a start point sends the coins from the counter's own.
bool Give(double amount) {
    AnimateCashModel model;
    model.Cash = amount;
    return EventManager::DoFireAnimateCashEvent(model);
}

class CashCounter : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(d.Launch(error)) << error;
        d.Wait(8);  // the first launch's loading, into the tutorial
        ASSERT_NO_FATAL_FAILURE(Place());
    }
    void TearDown() override { EXPECT_EQ(d.Errors(), 0); }
    // A counter on the screens' canvas, shown, as a screen that carries one shows it.
    void Place() {
        auto* screens = eng::SceneManager::FindObjectOfType<PellunKit::UIView::UIViewController>();
        ASSERT_NE(screens, nullptr);
        eng::Node* node = eng::Instantiate("prefabs/economy/CashView.json", &screens->GetNode());
        ASSERT_NE(node, nullptr);
        counter = node->GetComponent<CashView>();
        ASSERT_NE(counter, nullptr);
        counter->Show({});
        d.Wait(0.1);
    }
    std::string Shown() const { return counter->GetNode().Find("Plate/Count")->GetComponent<eng::Text>()->GetText(); }
    int CoinsOut() const { return static_cast<int>(counter->Animator()->CashPool().ActiveCount()); }

    Driver d{{}};
    CashView* counter = nullptr;
};

TEST_F(CashCounter, AGainCountsUpAfterASecondAndReachesTheWalletOnlyAtTheEnd) {
    struct Case {
        double gain;
        double countUp;  // seconds after the first second
    };
    for (Case c : {Case{100, 1.5}, Case{20, 0.6}, Case{1000, 1.5}}) {
        SCOPED_TRACE(c.gain);
        const double before = Coins();
        EXPECT_TRUE(Give(c.gain));
        EXPECT_DOUBLE_EQ(OwedCash::Total(), c.gain) << "owed from the moment it is asked for";
        d.Wait(0.9);
        EXPECT_EQ(Shown(), fmt::format("{:.0f}", before));
        d.Wait(0.1 + c.countUp / 2);
        const double halfway = std::stod(Shown());
        EXPECT_GT(halfway, before);
        EXPECT_LT(halfway, before + c.gain);
        EXPECT_DOUBLE_EQ(Coins(), before) << "the wallet waits for the end of the count-up";
        d.Wait(c.countUp / 2 + 0.05);
        EXPECT_DOUBLE_EQ(Coins(), before + c.gain);
        EXPECT_EQ(Shown(), fmt::format("{:.0f}", before + c.gain));
        EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
        EXPECT_EQ(Driver::SavedValue(OwedCash::kOwedCashKey), "");
        d.Wait(1.5);  // the coins have landed
    }
}

TEST_F(CashCounter, TenCoinsFlyFromTheCountersStartPointAndComeBackToThePool) {
    // A gain of nothing still waits, credits nothing and flies ten coins.
    const double before = Coins();
    ASSERT_TRUE(Give(0));
    d.Wait(0.5 + 0.15);  // the fly has begun: the first two coins pop up where the gain came from
    const eng::Vector3 start = counter->GetNode().Find("StartPoint")->Position();
    eng::Node* pool = counter->Animator()->CashPool().Container();
    ASSERT_NE(pool, nullptr);
    int shown = 0;
    for (const auto& child : counter->GetNode().Find("Flights")->Children()) {
        eng::Node* coin = child.get();
        if (coin == pool || !coin->ActiveSelf()) continue;
        ++shown;
        EXPECT_LT(glm::distance(eng::Vector2(coin->Position()), eng::Vector2(start)), 0.4f);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(CoinsOut(), 10);
    d.Wait(2.5);
    EXPECT_EQ(CoinsOut(), 0);
    EXPECT_DOUBLE_EQ(Coins(), before);
    EXPECT_EQ(Shown(), fmt::format("{:.0f}", before));

    // A second gain while coins fly replaces the fly; each gain still pays its own amount at its own end.
    ASSERT_TRUE(Give(30));
    d.Wait(1.2);
    const size_t pooled = counter->Animator()->CashPool().PooledCount() + CoinsOut();
    ASSERT_TRUE(Give(50));
    d.Wait(0.6);
    EXPECT_LE(CoinsOut(), 10);
    d.Wait(3);
    EXPECT_DOUBLE_EQ(Coins(), before + 80);
    EXPECT_EQ(CoinsOut(), 0);
    EXPECT_EQ(counter->Animator()->CashPool().PooledCount(), pooled) << "no new coins once the pool is warm";
}

TEST_F(CashCounter, ThePlusOpensTheShopPopup) {
    ASSERT_TRUE(counter->GetNode().Find("ShopButton")->ActiveSelf());
    counter->GetNode().Find("ShopButton")->GetComponent<eng::Button>()->Click();
    d.Wait(0.6);
    EXPECT_TRUE(play_test::IsOpen("Shop"));
}

TEST_F(CashCounter, TheTextIsAWholeNumberAndFollowsCoinsOnly) {
    for (auto [value, text] : {std::pair{1234.6, "1235"}, {12345.0, "12345"}, {0.4, "0"}, {1234567.0, "1234567"}}) {
        counter->UpdateCurrency(value);
        EXPECT_EQ(Shown(), text);
    }
    CurrencyManager::AddCurrency(Currency::Cash, 0);
    const std::string coins = Shown();
    CurrencyManager::AddCurrency(Currency::Stars, 7);
    CurrencyManager::AddCurrency(Currency::BankCash, 9);
    EXPECT_EQ(Shown(), coins);
    CurrencyManager::AddCurrency(Currency::Cash, 5);
    EXPECT_EQ(Shown(), fmt::format("{:.0f}", Coins()));

    // A hidden counter stops following and shows the balance again at its next show.
    counter->Hide();
    CurrencyManager::AddCurrency(Currency::Cash, 10);
    counter->Show({});
    EXPECT_EQ(Shown(), fmt::format("{:.0f}", Coins()));
}

TEST_F(CashCounter, WithoutAnActiveCounterTheQueryAnswersFalseAndAHiddenOneStillPays) {
    const double before = Coins();
    ASSERT_TRUE(Give(40));
    counter->Hide();  // the count-up goes on, and pays
    EXPECT_FALSE(Give(5)) << "an inactive counter does not answer";
    d.Wait(2.7);
    EXPECT_DOUBLE_EQ(Coins(), before + 40);

    // A counter that goes during its count-up: the gain is paid all the same, once.
    counter->Show({});
    ASSERT_TRUE(Give(25));
    eng::Node::Destroy(&counter->GetNode());
    d.Wait(3);
    EXPECT_DOUBLE_EQ(Coins(), before + 65);
    EXPECT_FALSE(Give(5));
    EXPECT_EQ(EventManager::OnAnimateCash.AnswererCount(), 0u);
}

TEST_F(CashCounter, AGameClosedDuringTheCountUpPaysTheGainOnceAtItsNextStart) {
    const double before = Coins();
    ASSERT_TRUE(Give(120));
    d.Wait(1.6);  // counting up, coins in flight
    EXPECT_DOUBLE_EQ(Coins(), before);
    std::string error;
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    ASSERT_NE(eng::SceneManager::FindObjectOfType<PellunKit::UIView::UIViewController>(), nullptr);
    EXPECT_DOUBLE_EQ(Coins(), before + 120);
    EXPECT_DOUBLE_EQ(OwedCash::Total(), 0);
    // Paid once: another start pays nothing more.
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    EXPECT_DOUBLE_EQ(Coins(), before + 120);

    // Two gains under way, one of them already paid: the start pays only the other.
    ASSERT_NO_FATAL_FAILURE(Place());
    ASSERT_TRUE(Give(10));
    d.Wait(1.2);
    ASSERT_TRUE(Give(200));
    d.Wait(1.5);  // the first has ended and paid, the second is still counting
    EXPECT_DOUBLE_EQ(Coins(), before + 130);
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    EXPECT_DOUBLE_EQ(Coins(), before + 330);

    // A forced reload during a count-up: the new start pays it, and the count-up's end finds nothing to pay.
    ASSERT_NO_FATAL_FAILURE(Place());
    ASSERT_TRUE(Give(60));
    d.Wait(0.5);
    EventManager::DoFireForceReloadGameEvent();
    d.Wait(6);
    EXPECT_DOUBLE_EQ(Coins(), before + 390);
}

TEST(OwedCoins, AreReadBackAsSavedAndADamagedEntryIsDropped) {
    Driver d({});
    std::string error;
    ASSERT_TRUE(d.Launch(error)) << error;
    d.Wait(8);
    const double before = Coins();
    // A save left by a run that closed during two count-ups, one entry damaged by an outside edit.
    ASSERT_TRUE(Driver::SetSavedValue(OwedCash::kOwedCashKey, "4,12.5,x,7,9,30"));
    ASSERT_TRUE(d.Relaunch(error)) << error;
    d.Wait(3);
    EXPECT_DOUBLE_EQ(Coins(), before + 42.5);
    EXPECT_EQ(Driver::SavedValue(OwedCash::kOwedCashKey), "");
    EXPECT_FALSE(OwedCash::Settle(4));
}

}  // namespace
