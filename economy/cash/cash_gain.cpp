/*
 * Offers a gain to the coin counters through an event and credits the balance directly when that
 * event answers false; the main menu's way falls back on the plain one first.
 */
#include "economy/cash/cash_gain.h"

#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Cash {

using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;

void GiveCash(double coins) {
    if (!EventManager::DoFireAnimateCashEvent(AnimateCashModel{eng::Vector3(0), coins, 0}))
        CurrencyManager::AddCurrency(Currency::Cash, coins);
}

void GiveCashOnMainMenu(double coins, float offset) {
    if (!EventManager::DoFireMainMenuAnimateCashEvent(AnimateCashModel{eng::Vector3(0), coins, offset}))
        GiveCash(coins);
}

}  // namespace Pellun::Casual::Cash
