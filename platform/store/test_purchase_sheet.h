#pragma once
// The sheet of the local store: "TEST PURCHASE", the product's title and price, a note that nothing is charged,
// and a buy and a cancel button. Tapping outside the sheet cancels too.
#include <functional>
#include <string>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Pellun::Platform {

class TestPurchaseSheet : public eng::Component {
  public:
    eng::Handle<eng::Text> ProductText;
    eng::Handle<eng::Text> PriceText;
    eng::Handle<eng::Button> BuyButton;
    eng::Handle<eng::Button> CancelButton;
    eng::Handle<eng::Button> OverlayButton;
    ENG_FIELDS(ProductText, PriceText, BuyButton, CancelButton, OverlayButton)

    // Opens the sheet for a product; exactly one of `onBuy` and `onCancel` runs, once, and the sheet closes.
    static TestPurchaseSheet* Open(const std::string& title, const std::string& price, std::function<void()> onBuy,
                                   std::function<void()> onCancel);
    // Closes the sheet without calling either.
    void Close();

    void Awake() override;

  private:
    void Answer(bool buy);

    std::function<void()> _onBuy;
    std::function<void()> _onCancel;
    bool _answered = false;
};

}  // namespace Pellun::Platform
