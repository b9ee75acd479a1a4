/*
 * Keeps one controller per currency in a static map and makes it on first use, so callers need no
 * setup call. Each operation reaches its balance through Controller, which runs InjectCurrency
 * first. A change is saved by the controller before the hub event goes out, so a listener that
 * reads the balance back sees the new value.
 */
#include "kit/data/currency_manager.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/scene/node.h"
#include "kit/events/event_manager.h"

namespace PellunKit::Currency {

namespace {

template <class T>
BaseCurrencyController* Make(const char* name) {
    return eng::Node::Create(name)->AddComponent<T>();
}

// The spending report carries a 32-bit count; amounts beyond it are clamped rather than wrapped.
int Truncated(double amount) {
    double t = std::trunc(amount);
    // NaN fails both range tests below and its cast to int would be undefined, so it is caught
    // first. The results run 12.9 to 12, -12.9 to -12 and 3e9 to 2147483647.
    if (std::isnan(t)) return 0;
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

}  // namespace

void CurrencyManager::InjectCurrency(Currency currency) {
    auto found = currencyDict.find(currency);
    // An entry can outlive its node: the handle then tests false, and a fresh controller takes its
    // place and reloads the saved balance.
    if (found != currencyDict.end() && found->second) return;
    BaseCurrencyController* controller = nullptr;
    switch (currency) {
        case Currency::Cash:
            controller = Make<CashCurrencyManager>("CashCurrencyManager");
            break;
        case Currency::Stars:
            controller = Make<StarsCurrencyManager>("StarsCurrencyManager");
            break;
        case Currency::BankCash:
            controller = Make<BankCashCurrencyManager>("BankCashCurrencyManager");
            break;
    }
    // Thrown before the map is written, so a currency without a case leaves no null entry behind.
    if (!controller) throw std::invalid_argument("no wallet for currency " + eng::EnumName(currency));
    currencyDict[currency] = eng::Handle<BaseCurrencyController>(controller);
    // Initialize sets CurrencyType, which names the saved key; an Add before it would save under
    // the default, Cash.
    controller->Initialize();
}

BaseCurrencyController& CurrencyManager::Controller(Currency currency) {
    InjectCurrency(currency);
    return *currencyDict[currency].Get();
}

double CurrencyManager::GetCurrency(Currency currency) { return Controller(currency).TotalAmount; }

bool CurrencyManager::HasSufficientCurrency(Currency currency, double minAmount) {
    return minAmount <= Controller(currency).TotalAmount;
}

void CurrencyManager::AddCurrency(Currency currency, double amountToAdd) {
    Controller(currency).Add(amountToAdd);
    EventManager::DoFireUpdateCurrencyEvent(currency);
}

void CurrencyManager::DeductCurrency(Currency currency, double amountToDeduct, bool sendSinkEvent,
                                     const std::string& placement, int rewardAmount) {
    Controller(currency).Deduct(amountToDeduct);
    EventManager::DoFireUpdateCurrencyEvent(currency);
    if (sendSinkEvent)
        EventManager::DoFireCurrencyDeductedEvent(
            CurrencyDeductionData{placement, Truncated(amountToDeduct), rewardAmount});
}

}  // namespace PellunKit::Currency
