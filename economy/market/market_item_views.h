#pragma once
// The plain shop items: a coin pack, the permanent goods (mini tray, power ball, removal of ads) and the piggy
// bank's contents. Each shows its goods on CoinsText and sells its product through the store.
#include "economy/market/base_in_app_item_view.h"

namespace Pellun::Casual::Market {

class CoinsInAppItemView : public BaseMarketItemView {};

class MiniTrayInAppItemView : public BaseMarketItemView {
  public:
    void UpdateData() override;
};

class PowerBallInAppItemView : public BaseMarketItemView {
  public:
    void UpdateData() override;
};

class RemoveAdsInAppItemView : public BaseMarketItemView {
  public:
    void UpdateData() override;
};

// The piggy bank's item: it shows the coins the piggy holds now.
class BankInAppItemView : public BaseMarketItemView {
  public:
    void UpdateData() override;
};

}  // namespace Pellun::Casual::Market
