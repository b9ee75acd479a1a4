/*
 * Routes each payload through Dispatch, which receives pointers to the controller methods that fit
 * the event. Without a named form Dispatch stops after the event-analytics call, and the payload
 * is not asked for a name or token.
 */
#include "services/analytics/analytics_controller.h"

#include "kit/analytics/analytics_data.h"

namespace Pellun::Casual::Analytics {

AnalyticsController::AnalyticsController() = default;

void AnalyticsController::LevelStart(AnalyticsDataModel model) { Dispatch(model, &DeltaDNAController::LevelStart); }

void AnalyticsController::LevelComplete(AnalyticsDataModel model) {
    Dispatch(model, &DeltaDNAController::LevelComplete, &FirebaseController::LevelComplete);
}

void AnalyticsController::LevelFail(AnalyticsDataModel model) { Dispatch(model, &DeltaDNAController::LevelFail); }

void AnalyticsController::LevelAbandoned(AnalyticsDataModel model) {
    Dispatch(model, &DeltaDNAController::LevelAbandoned);
}

void AnalyticsController::AdShown(AnalyticsDataModel model) {
    Dispatch(model, &DeltaDNAController::AdShown, &FirebaseController::AdShown);
}

void AnalyticsController::InAppPurchased(AnalyticsDataModel model) {
    Dispatch(model, &DeltaDNAController::InAppPurchased);
}

void AnalyticsController::Dispatch(const AnalyticsDataModel& model, EventForm event, NamedForm named) {
    if (!model.AnalyticsData) return;  // nothing to send
    AnalyticsData& data = *model.AnalyticsData;
    eng::Json& parameters = data.GetDDNAData();
    (_deltaDNAController.*event)(parameters, _appTime.GetTotalInAppTime());
    // From here on the name is handed over even when empty, while an empty token is dropped.
    if (!named) return;
    (_firebaseController.*named)(data.GetFirebaseData());
    // Must follow GetFirebaseData, which raises the count a shown ad's token depends on: with 4
    // ads saved, the token is looked up for 5, but in the other order it would be for 4.
    if (const std::string token = data.GetAdjustData(); !token.empty()) _adjustController.LogAdjustEvent(token);
}

}  // namespace Pellun::Casual::Analytics
