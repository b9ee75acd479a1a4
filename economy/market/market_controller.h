#pragma once
// The grant path of the shop: every product the store grants is looked up among the shop's items, and the
// item's goods are given. Built once at start-up, before the owners of the goods it gives, and kept for the run.
#include <memory>
#include <string>

#include "economy/market/bank_coins_controller.h"
#include "economy/market/market_rewards.h"

namespace Pellun::Casual::Market {

class MarketController {
  public:
    MarketController();
    ~MarketController();
    MarketController(const MarketController&) = delete;
    MarketController& operator=(const MarketController&) = delete;

    // Gives the goods of the shop item sold as `productId`; an id that no item (or more than one) has gives
    // nothing.
    void OnPurchaseSuccess(const std::string& productId);
    // Stops hearing the store.
    void UnRegisterEvents();

  private:
    std::unique_ptr<IInAppReward<MarketItemData>> _marketCoinsController;
    std::unique_ptr<IInAppReward<MarketItemData>> _marketBundlesController;
    std::unique_ptr<IInAppReward<MarketItemData>> _removeAdsController;
    std::unique_ptr<IInAppReward<BankItemData>> _piggyBankCoinsController;
    std::unique_ptr<IInAppReward<MarketItemData>> _marketMiniTrayController;
    std::unique_ptr<IInAppReward<MarketItemData>> _marketPowerBallController;
    int _listener = 0;
};

}  // namespace Pellun::Casual::Market
