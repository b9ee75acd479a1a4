#pragma once
// Coins spent on something in the game, sent as the event-analytics "transaction": what was spent (coins) and
// what was received (the caller's item and amount). It carries no milestone.
#include <string>

#include "kit/analytics/analytics_data.h"

namespace Pellun::Casual::Analytics {

class CurrencySinkAnalyticsData : public AnalyticsData {
  public:
    int LevelID = 0;
    std::string Placement;
    std::string TransactionType;
    int Coins = 0;
    std::string TransactionName;
    int CurrencySpent = 0;
    int RewardAmountReceived = 0;

    eng::Json& GetDDNAData() override;
    std::string GetFirebaseData() override { return ""; }
    std::string GetAdjustData() override { return ""; }
};

}  // namespace Pellun::Casual::Analytics
