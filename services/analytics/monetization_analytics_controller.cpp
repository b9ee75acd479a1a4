/*
 * Listens to the hub for shown ads and deducted coins, fills a payload for each from the player's
 * present state, and fires it back into the hub as an analytics event. Level and balance are asked
 * for inside the handlers, so they describe the moment of the event. The constructor and
 * destructor bracket the listening, so events are reported for as long as the object lives.
 */
#include "services/analytics/monetization_analytics_controller.h"

#include <memory>

#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "services/analytics/ad_analytics_data.h"
#include "services/analytics/currency_sink_analytics_data.h"

namespace Pellun::Casual::Analytics {

using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::AdShownEventData;
using PellunKit::Events::Bind;

namespace {
int CashBalance() { return static_cast<int>(CurrencyManager::GetCurrency(Currency::Cash)); }
}  // namespace

MonetizationAnalyticsController::MonetizationAnalyticsController() {
    EventManager::OnAdShown += Bind(this, &MonetizationAnalyticsController::AdShown);
    EventManager::OnCurrencyDeducted += Bind(this, &MonetizationAnalyticsController::CurrencyUsed);
}

MonetizationAnalyticsController::~MonetizationAnalyticsController() {
    // The bindings refer to this object; left in place they would call into it after its
    // destruction.
    EventManager::OnAdShown -= Bind(this, &MonetizationAnalyticsController::AdShown);
    EventManager::OnCurrencyDeducted -= Bind(this, &MonetizationAnalyticsController::CurrencyUsed);
}

void MonetizationAnalyticsController::AdShown(AdShownEventData e) {
    auto data = std::make_shared<AdAnalyticsData>();
    data->AdPlacement = e.Placement;
    data->AdType = e.AdType;
    // One 1-based number fills both fields: level index 0 gives 1 in each.
    data->LevelID = data->MissionID = EventManager::DoFireGetCurrentLevelEvent() + 1;
    data->Coins = CashBalance();
    data->MissionAttempt = EventManager::DoFireGetLevelAttemptsEvent();
    data->LevelType = eng::EnumName(EventManager::DoFireGetCurrentLevelTypeEvent());
    EventManager::DoFireAdShownAnalyticsEvent(AnalyticsDataModel{data});
}

void MonetizationAnalyticsController::CurrencyUsed(CurrencyDeductionData d) {
    auto data = std::make_shared<CurrencySinkAnalyticsData>();
    data->LevelID = EventManager::DoFireGetCurrentLevelEvent() + 1;
    data->Placement = "Game";
    data->TransactionType = "SALE";
    // The deduction's own placement becomes the transaction name, which also names the received
    // product, while the placement field is fixed at "Game".
    data->TransactionName = d.Placement;
    data->Coins = CashBalance();
    data->CurrencySpent = d.AmountUsed;
    data->RewardAmountReceived = d.RewardAmount;
    EventManager::DoFireInAppPurchasedAnalyticsEvent(AnalyticsDataModel{data});
}

}  // namespace Pellun::Casual::Analytics
