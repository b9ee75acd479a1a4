#pragma once
// The home screen's special offer button: the current offer's art and time left, from a configured level on. It
// follows each new offer and goes away once every offer has been granted. The main panel shows and hides it and
// handles its tap.
#include "economy/offers/offer_countdown.h"
#include "economy/offers/offer_interfaces.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pellun::Casual::Market {

class SpecialOfferButtonView : public eng::Component {
  public:
    // After the last grant the button stays this long (real time), so the tap that bought it is seen to land.
    static constexpr float kHideDelay = 0.1f;

    eng::Handle<eng::Button> SpeicalOfferButton;
    eng::Handle<eng::Text> RemainingTimeText;
    eng::Handle<eng::Image> _icon;
    ENG_FIELDS(SpeicalOfferButton, RemainingTimeText, _icon)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shown exactly when the offers may be shown on the home screen; then filled with the current offer.
    void Show();
    void Hide();
    void UpdateNewOffer();
    void AllSpecialOffersPurchased();

  private:
    IOffer* Listener();

    IOffer* _listener = nullptr;
    OfferCountdown _countdown;
    int _fills = 0;
};

}  // namespace Pellun::Casual::Market
