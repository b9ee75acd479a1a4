#pragma once
// Hands the hub's six analytics events to the pipeline, for as long as it lives.
#include <utility>

#include "services/analytics/i_analytics.h"

namespace Pellun::Casual::Analytics {

class AnalyticsAdapter {
  public:
    explicit AnalyticsAdapter(IAnalytics& analyticsHandler);
    ~AnalyticsAdapter();
    AnalyticsAdapter(const AnalyticsAdapter&) = delete;
    AnalyticsAdapter& operator=(const AnalyticsAdapter&) = delete;

  private:
    void LevelStartAnalyticsEvent(AnalyticsDataModel model) { _analyticsHandler->LevelStart(std::move(model)); }
    void LevelCompleteAnalyticsEvent(AnalyticsDataModel model) { _analyticsHandler->LevelComplete(std::move(model)); }
    void LevelFailAnalyticsEvent(AnalyticsDataModel model) { _analyticsHandler->LevelFail(std::move(model)); }
    void LevelAbandonedAnalyticsEvent(AnalyticsDataModel model) { _analyticsHandler->LevelAbandoned(std::move(model)); }
    void AdShownAnalyticsEvent(AnalyticsDataModel model) { _analyticsHandler->AdShown(std::move(model)); }
    void InAppPurchasedAnalyticsEvent(AnalyticsDataModel model) { _analyticsHandler->InAppPurchased(std::move(model)); }
    // Subscribes (`on`) or unsubscribes the six events.
    void Subscribe(bool on);

    IAnalytics* _analyticsHandler;
};

}  // namespace Pellun::Casual::Analytics
