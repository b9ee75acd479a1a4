#pragma once
// The analytics pipeline: takes each finished payload to the outside services. Every event goes to the
// event-analytics service; a completed level and a shown ad may also carry a milestone name for the named-event
// service and a token for the attribution service. Built once per run by the composition root.
#include "services/analytics/adjust_controller.h"
#include "services/analytics/delta_dna_controller.h"
#include "services/analytics/firebase_controller.h"
#include "services/analytics/i_analytics.h"
#include "services/analytics/in_app_time.h"

namespace Pellun::Casual::Analytics {

class AnalyticsController : public IAnalytics {
  public:
    // The attribution side checks retention here, and may send a retention event at once.
    AnalyticsController();

    void LevelStart(AnalyticsDataModel model) override;
    void LevelComplete(AnalyticsDataModel model) override;
    void LevelFail(AnalyticsDataModel model) override;
    void LevelAbandoned(AnalyticsDataModel model) override;
    void AdShown(AnalyticsDataModel model) override;
    void InAppPurchased(AnalyticsDataModel model) override;

  private:
    using EventForm = void (DeltaDNAController::*)(eng::Json&, int);
    using NamedForm = void (FirebaseController::*)(const std::string&);
    // Sends the payload's event form; with `named`, then its milestone name and token, in the order payloads
    // rely on.
    void Dispatch(const AnalyticsDataModel& model, EventForm event, NamedForm named = nullptr);

    InAppTime _appTime;
    FirebaseController _firebaseController;
    AdjustController _adjustController;
    DeltaDNAController _deltaDNAController;
};

}  // namespace Pellun::Casual::Analytics
