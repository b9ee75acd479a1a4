/*
 * Each applier reads its own part of an item record and passes it on: coins and boosters by direct
 * calls, permanent goods as events for their owners to act on.
 */
#include "economy/market/market_rewards.h"

#include "economy/boosters/level_boosters_state.h"
#include "economy/cash/cash_gain.h"
#include "kit/events/event_manager.h"

namespace Pellun::Casual::Market {

void MarketCoinsController::GiveReward(const MarketItemData& item) {
    // An item that sells no coins has a count below 1 and starts no coin gain.
    if (item.Coins >= 1) Cash::GiveCash(item.Coins);
}

void MarketBundlesController::GiveReward(const MarketItemData& item) {
    // Entries of the same kind add up: counts of 2 and 3 give 5.
    for (const MarketBundleData& bundle : item.BundleData)
        Quorrel::LevelBoostersState::AddLevelBoosters(bundle.Type, bundle.Count);
}

void MarketRemoveAdsController::GiveReward(const MarketItemData& item) {
    if (item.RemoveAds) EventManager::DoFireRemoveAdsPurchasedEvent();
}

void MarketMiniTrayController::GiveReward(const MarketItemData& item) {
    if (item.GiveMiniTray) EventManager::DoFirePermanentMiniTrayPurchasedEvent();
}

void MarketPowerBallController::GiveReward(const MarketItemData& item) {
    if (item.GivePowerBall) EventManager::DoFirePowerBallPermanentPurchasedEvent();
}

}  // namespace Pellun::Casual::Market
