#pragma once
// The views of the shop's items. Each is a component bound to one shop item: a card with its goods and one
// action control. The shop calls OnItemShown whenever it shows an item; the control calls BuyItem while the
// item's object is active.
#include <string>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/config/market_records.h"

namespace Pellun::Casual::Market {

class BaseInAppItemView : public eng::Component {
  public:
    eng::Handle<eng::Button> BuyButton;  // the item's action control
    eng::Handle<eng::Text> PriceText;    // its label
    ENG_FIELDS(BuyButton, PriceText)

    virtual void OnItemShown() {}
    virtual void PreInitialize() = 0;
    virtual void Initialize() = 0;
    // The control's click: the button impact.
    virtual void BuyItem();

    // The control acts only while the item's object is active.
    void OnEnable() override;
    void OnDisable() override;

  private:
    int _listener = 0;
};

// A shop item that gives goods: its record is the shop's item sold as `Product`.
class BaseMarketItemView : public BaseInAppItemView {
  public:
    std::string Product;               // the store id of its item in the shop's list
    eng::Handle<eng::Text> CoinsText;  // the coins it gives, or its name
    ENG_FIELDS_BASE(BaseInAppItemView, Product, CoinsText)

    // The record shown; looked up by `Product` at the first showing unless set before.
    const MarketItemData* ProductData = nullptr;

    // PreInitialize, then UpdateData.
    void OnItemShown() override;
    // Finds the record, then Initialize.
    void PreInitialize() override;
    void Initialize() override {}
    // Asks the store to sell the item's product, then the button impact.
    void BuyItem() override;
    // Its coins as "x {0}", and the store's price on the control.
    virtual void UpdateData();

    // The store id bought by the control.
    virtual std::string ProductId() const;

  protected:
    // The coins of the record, or 0 while there is none.
    int Coins() const { return ProductData ? ProductData->Coins : 0; }
    void SetCoinsText(const std::string& text);
    void SetPriceText(const std::string& text);
};

// The shop's item sold as `productId`, or nullptr (logged) when the list has none.
const InAppItemData* FindShopItem(const std::string& productId);

}  // namespace Pellun::Casual::Market
