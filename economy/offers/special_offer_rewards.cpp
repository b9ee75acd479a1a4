#include "economy/offers/special_offer_rewards.h"

#include "economy/boosters/level_boosters_state.h"
#include "economy/cash/cash_gain.h"

namespace Pellun::Casual::Market {

void SpecialOfferBundlesController::GiveReward(const SpecialOfferItemData& offer) {
    for (const MarketBundleData& bundle : offer.BundleData)
        Quorrel::LevelBoostersState::AddLevelBoosters(bundle.Type, bundle.Count);
}

void SpecialOfferCoinsController::GiveReward(const SpecialOfferItemData& offer) { Cash::GiveCash(offer.Coins); }

}  // namespace Pellun::Casual::Market
