#include "economy/offers/special_offer_rewards.h"

#include "economy/cash/cash_gain.h"
#include "economy/market/market_rewards.h"

namespace Pellun::Casual::Market {

// The same rule as the shop's bundles.
void SpecialOfferBundlesController::GiveReward(const SpecialOfferItemData& offer) {
    MarketBundlesController().GiveReward(offer);
}

void SpecialOfferCoinsController::GiveReward(const SpecialOfferItemData& offer) { Cash::GiveCash(offer.Coins); }

}  // namespace Pellun::Casual::Market
