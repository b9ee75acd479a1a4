#pragma once
// Turns the moments that earn or spend into analytics payloads: a shown ad (an interstitial starting, a rewarded
// video paying out) and coins spent on something in the game. Built once per run by the composition root.
#include "kit/events/ad_events.h"
#include "kit/game/meta_records.h"

namespace Pellun::Casual::Analytics {

class MonetizationAnalyticsController {
  public:
    MonetizationAnalyticsController();
    ~MonetizationAnalyticsController();
    MonetizationAnalyticsController(const MonetizationAnalyticsController&) = delete;
    MonetizationAnalyticsController& operator=(const MonetizationAnalyticsController&) = delete;

  private:
    void AdShown(PellunKit::Events::AdShownEventData e);
    // `d` comes after the deduction, so the balance read is the one left.
    void CurrencyUsed(CurrencyDeductionData d);
};

}  // namespace Pellun::Casual::Analytics
