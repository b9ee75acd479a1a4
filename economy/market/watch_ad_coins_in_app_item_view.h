#pragma once
// The video free coins in the shop: "Watch Ad" gives the item's coins for a rewarded video watched to its end.
#include <memory>

#include "economy/market/ads_based_coins_controller.h"
#include "economy/market/base_in_app_item_view.h"

namespace Pellun::Casual::Market {

class WatchAdCoinsInAppItemView : public BaseMarketItemView {
  public:
    // Makes the item's controller at the first showing, then UpdateData.
    void Initialize() override;
    void UpdateData() override;
    // Asks for the video; without one loaded, says so in the log.
    void BuyItem() override;

  private:
    std::unique_ptr<IAdsBasedCoins> _adsBasedCoins;
};

}  // namespace Pellun::Casual::Market
