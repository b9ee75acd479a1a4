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
    // Only the piggy's own item cracks it; another bank item sells its coins as they are.
    if (!dynamic_cast<const PiggyBankItemData*>(&item)) {
        BankCoinsController::GiveReward(item);
        return;
    }
    CrackPiggy();
    eng::tween::DelayedCall(
        0.1f, [] { EventManager::DoFirePiggyBankPurchased(); }, true);
}

void PiggyBankCoinsController::CrackPiggy() {
    const double amount = std::min(std::trunc(CurrencyManager::GetCurrency(Currency::BankCash)),
                                   static_cast<double>(Configs::GameConfigs->PiggyMaxCashLimit));
    CurrencyManager::DeductCurrency(Currency::BankCash, amount, false, "", 1);
    // The player is paid what the piggy gave up, once, in this frame (owed until a counter has counted it up):
    // taken on the home screen's piggy popup, its counter counts the coins; anywhere else (the level-complete
    // screen's payout shows its own counter) the first counter on screen does, or they are credited at once.
    // Coins above the limit, left from an earlier larger one, stay in the piggy.
    if (EventManager::DoFireIsPiggyPurchasedFromMenuEvent())
        Cash::GiveCashOnMainMenu(amount, 2);
    else
        Cash::GiveCash(amount);
}

}  // namespace Pellun::Casual::Market
