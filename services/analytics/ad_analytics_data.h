#pragma once
// An ad that was shown: its event-analytics form, and the ads watched per install, which at certain counts make a
// milestone name for the named-event service and a token for the attribution service. The name form advances the
// count of the ad's kind and the token form reads it, so the pipeline's order of asking matters.
#include <string>

#include "kit/analytics/analytics_data.h"
#include "kit/data/database_states.h"
#include "kit/events/ad_events.h"

namespace Pellun::Casual::Analytics {

class AdAnalyticsData : public AnalyticsData {
  public:
    int LevelID = 0;
    int MissionID = 0;
    int Coins = 0;
    int MissionAttempt = 0;
    std::string LevelType;
    Ads::AdType AdType = Ads::AdType::Interstitial;
    std::string AdPlacement;

    eng::Json& GetDDNAData() override;
    // Counts this ad: "inter_N" or "rv_N" at 5, 15 and every 25th up to 500, else empty.
    std::string GetFirebaseData() override;
    // The token for the count just reached, else empty.
    std::string GetAdjustData() override;

  private:
    eng::Json _additionalData = eng::Json::MakeObject();
    PellunKit::Database::DatabaseIntState _intersCountState{"IntersWatchedCount"};
    PellunKit::Database::DatabaseIntState _rvCountState{"RvWatchedCount"};
};

}  // namespace Pellun::Casual::Analytics
