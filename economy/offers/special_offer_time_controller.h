#pragma once
// The clock of one offer: it lasts its Time in seconds from the saved moment it became current, on the UTC clock.
#include "engine/time/date.h"
#include "kit/config/market_records.h"

namespace Pellun::Casual::Market {

class SpecialOfferTimeController {
  public:
    explicit SpecialOfferTimeController(const SpecialOfferItemData& itemData) : _itemData(&itemData) {}

    // The time left; negative once the offer has run out.
    eng::TimeSpan GetRemainingTime() const;
    eng::TimeSpan RemainingTime() const { return GetRemainingTime(); }
    bool IsAvailable() const { return GetRemainingTime().TotalSeconds() > 0; }

  private:
    const SpecialOfferItemData* _itemData;
};

}  // namespace Pellun::Casual::Market
