/*
 * Checks currency balances from three sides: the value CurrencyManager returns, the number
 * DatabaseManager has saved under the currency's name, and the announcements a listener hears. The
 * fixture gives each test the same opening balances, 100 cash and 7 stars, and subscribes the
 * listener before the test body runs. A test then changes a balance and compares the
 * announcements, so their number and order count as much as their text. The last test destroys the
 * scene object behind a balance to show that the saved number outlives it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/data/database_json_manager.h"
#include "kit/data/database_manager.h"
#include "kit/events/event_manager.h"
#include "tests/kit/kit_fixture.h"

namespace {

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Database::DatabaseManager;
using PellunKit::Events::Bind;

// Writes down every announcement with the balance that listeners see at that moment.
struct Listener {
    std::vector<std::string> heard;
    void Updated(Currency c) {
        // The balance is read inside the handler, so the text proves that it had changed before
        // the announcement. std::to_string writes a double with six decimals: 110 becomes
        // "110.000000".
        heard.push_back("update " + eng::EnumName(c) + " " + std::to_string(CurrencyManager::GetCurrency(c)));
    }
    void Deducted(CurrencyDeductionData d) {
        heard.push_back("spent " + d.Placement + " " + std::to_string(d.AmountUsed) + " " +
                        std::to_string(d.RewardAmount));
    }
};

class CurrencyTest : public test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        // A fresh object each time keeps a test's edits, such as InitialCash = 5000, out of the
        // next test.
        Configs::GameConfigs = std::make_shared<GameConfig>();
        Configs::GameConfigs->InitialCash = 100;
        Configs::GameConfigs->InitialStars = 7;
        EventManager::OnUpdateCurrency += Bind(&_listener, &Listener::Updated);
        EventManager::OnCurrencyDeducted += Bind(&_listener, &Listener::Deducted);
    }
    Listener _listener;
};

TEST_F(CurrencyTest, AFreshInstallStartsFromTheConfigurationAndSavesOnlyOnChange) {
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 100);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Stars), 7);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::BankCash), 0);
    EXPECT_FALSE(DatabaseManager::HasKey("Cash"));
    EXPECT_FALSE(DatabaseManager::HasKey("Stars"));
    EXPECT_TRUE(_listener.heard.empty());

    CurrencyManager::AddCurrency(Currency::Cash, 10);
    // The default of -1 tells a saved balance from a missing key.
    EXPECT_EQ(DatabaseManager::GetDouble("Cash", -1), 110);
    EXPECT_EQ(_listener.heard, std::vector<std::string>{"update Cash 110.000000"});

    // The starting amount is only for a balance that was never saved.
    Configs::GameConfigs->InitialCash = 5000;
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 110);
}

TEST_F(CurrencyTest, DeductionsMayGoBelowZeroAndReportSpendingOnlyWhenAsked) {
    CurrencyManager::AddCurrency(Currency::Cash, -50);  // balance 50
    EXPECT_TRUE(CurrencyManager::HasSufficientCurrency(Currency::Cash, 50));
    // The comparison is inclusive: exactly 50 is enough.
    EXPECT_FALSE(CurrencyManager::HasSufficientCurrency(Currency::Cash, 50.01));
    _listener.heard.clear();

    CurrencyManager::DeductCurrency(Currency::Cash, 80);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), -30);
    EXPECT_EQ(DatabaseManager::GetDouble("Cash"), -30);
    EXPECT_EQ(_listener.heard, std::vector<std::string>{"update Cash -30.000000"});

    // The report comes after the update, with the amount truncated toward zero.
    _listener.heard.clear();
    // -30 - 12.7 gives -42.7, and 12.7 is reported as 12. The reward amount left out here is
    // reported as 1.
    CurrencyManager::DeductCurrency(Currency::Cash, 12.7, true, "Out_Of_Time_Revive");
    // A negative deduction adds: -42.7 + 3.9 gives -38.8. Truncation makes -3 of -3.9, where
    // rounding down would make -4.
    CurrencyManager::DeductCurrency(Currency::Cash, -3.9, true, "Refund", 4);
    EXPECT_EQ(_listener.heard, (std::vector<std::string>{"update Cash -42.700000", "spent Out_Of_Time_Revive 12 1",
                                                         "update Cash -38.800000", "spent Refund -3 4"}));

    // An amount past the report's integer range is clamped, never wrapped.
    _listener.heard.clear();
    CurrencyManager::DeductCurrency(Currency::Stars, 1e12, true, "Huge");
    EXPECT_EQ(_listener.heard.back(), "spent Huge 2147483647 1");
}

TEST_F(CurrencyTest, FractionsAreKeptAndEachCurrencyHasItsOwnBalance) {
    // 0.5 and 0.25 are exact in binary, so the sum can be compared without a tolerance.
    CurrencyManager::AddCurrency(Currency::BankCash, 0.5);
    CurrencyManager::AddCurrency(Currency::BankCash, 0.25);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::BankCash), 0.75);
    EXPECT_EQ(DatabaseManager::GetDouble("BankCash"), 0.75);
    EXPECT_EQ(PiggyBankItemData{}.Coins(), 0.75);  // the piggy bank's product sells what the bank holds
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 100);
    EXPECT_FALSE(DatabaseManager::HasKey("Cash"));
    EXPECT_THROW(CurrencyManager::GetCurrency(static_cast<Currency>(9)), std::invalid_argument);
}

TEST_F(CurrencyTest, AControllerLostWithItsSceneIsMadeAgainFromTheSavedBalance) {
    CurrencyManager::AddCurrency(Currency::Cash, 5);
    auto* controller = eng::SceneManager::FindObjectOfType<CashCurrencyManager>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetNode().Name(), "CashCurrencyManager");

    eng::Node::Destroy(&controller->GetNode());
    // The lookup waits one frame for the destruction to take effect.
    Frames(1);
    ASSERT_EQ(eng::SceneManager::FindObjectOfType<CashCurrencyManager>(), nullptr);
    CurrencyManager::AddCurrency(Currency::Cash, 1);
    // 100 + 5 + 1; starting over from InitialCash would give 101.
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Cash), 106);
    EXPECT_NE(eng::SceneManager::FindObjectOfType<CashCurrencyManager>(), nullptr);
}

}  // namespace
