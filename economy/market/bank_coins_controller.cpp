#include "economy/market/bank_coins_controller.h"

#include <algorithm>
#include <cmath>

#include "economy/cash/cash_gain.h"
#include "engine/tweens/tweens.h"
#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Market {

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;

void BankCoinsController::GiveReward(const BankItemData& item) { Cash::GiveCash(item.Coins()); }

void PiggyBankCoinsController::GiveReward(const BankItemData& item) {
    CrackPiggy(item.Coins());
    eng::tween::DelayedCall(
        0.1f, [] { EventManager::DoFirePiggyBankPurchased(); }, true);
}

void PiggyBankCoinsController::CrackPiggy(double coins) {
    const double amount = std::min(std::trunc(CurrencyManager::GetCurrency(Currency::BankCash)),
                                   static_cast<double>(Configs::GameConfigs->PiggyMaxCashLimit));
    CurrencyManager::DeductCurrency(Currency::BankCash, amount, false, "", 1);
    // Taken on a piggy screen: the home screen's counter counts the coins up; anywhere else, the counter on
    // screen does, or they are credited at once.
    if (EventManager::DoFireIsPiggyPurchasedFromMenuEvent())
        Cash::GiveCashOnMainMenu(amount, 2);
    else
        Cash::GiveCash(coins);
}

}  // namespace Pellun::Casual::Market
