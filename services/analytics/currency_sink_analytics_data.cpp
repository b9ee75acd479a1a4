/*
 * Lays out one coin spend as the parameter map of the "transaction" event: plain fields at the top
 * level, received and spent products as one-entry lists in the same shape.
 */
#include "services/analytics/currency_sink_analytics_data.h"

#include <utility>

namespace Pellun::Casual::Analytics {

namespace {
// A product record of the event-analytics service: one entry of `amount` named `name` in the list `list`.
eng::Json Product(const char* list, const std::string& name, int amount) {
    // For list "items", name "Hint" and amount 1 the result is
    // {"items":[{"name":"Hint","type":"PREMIUM","amount":1}]}.
    eng::Json entry = eng::Json::MakeObject();
    entry.Set("name", name);
    entry.Set("type", "PREMIUM");
    entry.Set("amount", amount);
    eng::Json entries = eng::Json::MakeArray();
    entries.Push(std::move(entry));
    eng::Json product = eng::Json::MakeObject();
    product.Set(list, std::move(entries));
    return product;
}
}  // namespace

eng::Json& CurrencySinkAnalyticsData::GetDDNAData() {
    // Rebuilt from empty on each call, so entries a caller added to the returned map are gone
    // after the next one.
    _DataDict = eng::Json::MakeObject();
    _DataDict.Set("userLevel", LevelID);
    _DataDict.Set("currentSoftBalance", Coins);
    _DataDict.Set("placement", Placement);
    _DataDict.Set("transactionName", TransactionName);
    _DataDict.Set("transactionType", TransactionType);
    _DataDict.Set("productsReceived", Product("items", TransactionName, RewardAmountReceived));
    _DataDict.Set("productsSpent", Product("virtualCurrencies", "Coin", CurrencySpent));
    return _DataDict;
}

}  // namespace Pellun::Casual::Analytics
