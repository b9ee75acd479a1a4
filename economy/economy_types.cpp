#include "economy/economy_types.h"

#include "economy/cash/cash_view.h"
#include "economy/offers/special_offer_button_view.h"
#include "economy/offers/special_offer_view.h"
#include "engine/scene/types.h"

void RegisterEconomyTypes() {
    using namespace Pellun::Casual::Cash;
    // One line per type; each feature adds its own here.
    eng::Types::Register<CashViewRefs>("CashViewRefs");
    eng::Types::Register<CashView>("CashView");
    eng::Types::Register<Pellun::Casual::Market::SpecialOfferViewRefs>("SpecialOfferViewRefs");
    eng::Types::Register<Pellun::Casual::Market::SpecialOfferView>("SpecialOfferView");
    eng::Types::Register<Pellun::Casual::Market::SpecialOfferButtonView>("SpecialOfferButtonView");
}
