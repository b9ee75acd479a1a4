/*
 * Connects six hub events to the analytics handler, subscribing in the constructor and
 * unsubscribing in the destructor. Both go through Subscribe, so one list serves both directions
 * and an event added there is also removed.
 */
#include "services/analytics/analytics_adapter.h"

#include "kit/events/event_manager.h"

namespace Pellun::Casual::Analytics {

using PellunKit::Events::Bind;

// The handler is kept by pointer and must outlive this adapter.
AnalyticsAdapter::AnalyticsAdapter(IAnalytics& analyticsHandler) : _analyticsHandler(&analyticsHandler) {
    Subscribe(true);
}

AnalyticsAdapter::~AnalyticsAdapter() { Subscribe(false); }

void AnalyticsAdapter::Subscribe(bool on) {
    // Removal has to be given a delegate equal to the one added, which the shared Bind expressions
    // below provide.
    const auto apply = [on](auto& field, auto delegate) {
        if (on)
            field += delegate;
        else
            field -= delegate;
    };
    apply(EventManager::OnLevelStartAnalytics, Bind(this, &AnalyticsAdapter::LevelStartAnalyticsEvent));
    apply(EventManager::OnLevelCompleteAnalytics, Bind(this, &AnalyticsAdapter::LevelCompleteAnalyticsEvent));
    apply(EventManager::OnLevelFailAnalytics, Bind(this, &AnalyticsAdapter::LevelFailAnalyticsEvent));
    apply(EventManager::OnLevelAbandonedAnalytics, Bind(this, &AnalyticsAdapter::LevelAbandonedAnalyticsEvent));
    apply(EventManager::OnAdShownAnalytics, Bind(this, &AnalyticsAdapter::AdShownAnalyticsEvent));
    apply(EventManager::OnInAppPurchasedAnalytics, Bind(this, &AnalyticsAdapter::InAppPurchasedAnalyticsEvent));
}

}  // namespace Pellun::Casual::Analytics
