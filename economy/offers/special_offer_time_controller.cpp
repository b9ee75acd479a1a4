/*
 * Works out an offer's time left afresh on each call: started 100 seconds ago with a Time of 60,
 * it gives -40 seconds.
 */
#include "economy/offers/special_offer_time_controller.h"

#include "economy/offers/special_offer_state.h"

namespace Pellun::Casual::Market {

eng::TimeSpan SpecialOfferTimeController::GetRemainingTime() const {
    const eng::DateTime end = SpecialOfferState::StartTime().AddSeconds(_itemData->Time);
    return end - eng::Clock::UtcNow();
}

}  // namespace Pellun::Casual::Market
