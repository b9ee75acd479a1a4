#pragma once
// What the analytics pipeline does with each of the hub's six analytics events.
#include "kit/game/level_records.h"

namespace Pellun::Casual::Analytics {

class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void LevelStart(AnalyticsDataModel model) = 0;
    virtual void LevelComplete(AnalyticsDataModel model) = 0;
    virtual void LevelFail(AnalyticsDataModel model) = 0;
    virtual void LevelAbandoned(AnalyticsDataModel model) = 0;
    virtual void AdShown(AnalyticsDataModel model) = 0;
    virtual void InAppPurchased(AnalyticsDataModel model) = 0;
};

}  // namespace Pellun::Casual::Analytics
