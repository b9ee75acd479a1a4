#pragma once
// The wallet: the one entry through which features read, test, add and deduct coins, stars and the piggy
// bank's coins. Every change is saved at once and announced on the hub (OnUpdateCurrency, and OnCurrencyDeducted
// for spending that buys something), so counters and analytics follow without polling.
#include <map>
#include <string>

#include "engine/scene/object.h"
#include "kit/data/currency_controller.h"
#include "kit/game/currency_type.h"

namespace PellunKit::Currency {

class CurrencyManager {
  public:
    // The balance.
    static double GetCurrency(Currency currency);
    // True when the balance is at least `minAmount`.
    static bool HasSufficientCurrency(Currency currency, double minAmount);
    // Adds to the balance, saves it and announces the change.
    static void AddCurrency(Currency currency, double amountToAdd);
    // Deducts from the balance (it may go below zero), saves it and announces the change; with `sendSinkEvent`,
    // then reports the spending: `placement`, the amount truncated toward zero, and `rewardAmount` bought.
    static void DeductCurrency(Currency currency, double amountToDeduct, bool sendSinkEvent = false,
                               const std::string& placement = "", int rewardAmount = 1);
    // Makes the currency's controller when there is none yet, or when its node is gone (a scene was unloaded
    // under it); every operation above calls it first.
    static void InjectCurrency(Currency currency);

  private:
    static BaseCurrencyController& Controller(Currency currency);
    static inline std::map<Currency, eng::Handle<BaseCurrencyController>> currencyDict;
};

}  // namespace PellunKit::Currency
