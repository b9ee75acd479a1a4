/*
 * Ties the economy's component classes to text names in the engine's type registry, one call per
 * type: the coin counter, the market screen and its items, the special offer and the piggy bank.
 * The function keeps no state of its own; its effect is on the registry.
 */
#include "economy/economy_types.h"

#include "economy/cash/cash_view.h"
#include "economy/market/bundle_in_app_item_view.h"
#include "economy/market/free_coins_in_app_item_view.h"
#include "economy/market/market_item_views.h"
#include "economy/market/market_view.h"
#include "economy/market/special_bundle_in_app_item_view.h"
#include "economy/market/watch_ad_coins_in_app_item_view.h"
#include "economy/offers/special_offer_button_view.h"
#include "economy/offers/special_offer_view.h"
#include "economy/piggy_bank/bank_animation_view.h"
#include "economy/piggy_bank/bank_view.h"
#include "engine/scene/types.h"

// The string is given apart from the class, so renaming a class leaves its registered name as it
// was until the string is edited too. Both namespaces are opened here, so a type name declared in
// both would be ambiguous unless qualified.
void RegisterEconomyTypes() {
    using namespace Pellun::Casual::Cash;
    using namespace Pellun::Casual::Market;
    // One line per type; each feature adds its own here.
    eng::Types::Register<CashViewRefs>("CashViewRefs");
    eng::Types::Register<CashView>("CashView");
    eng::Types::Register<MarketViewRefs>("MarketViewRefs");
    eng::Types::Register<MarketView>("MarketView");
    // BaseInAppItemView is absent from the list: it has pure virtual methods, so no object of it
    // can be made.
    eng::Types::Register<CoinsInAppItemView>("CoinsInAppItemView");
    eng::Types::Register<BundleInAppItemView>("BundleInAppItemView");
    eng::Types::Register<SpecialOfferInAppItemView>("SpecialOfferInAppItemView");
    eng::Types::Register<SpecialBundleInAppItemView>("SpecialBundleInAppItemView");
    eng::Types::Register<MiniTrayInAppItemView>("MiniTrayInAppItemView");
    eng::Types::Register<PowerBallInAppItemView>("PowerBallInAppItemView");
    eng::Types::Register<RemoveAdsInAppItemView>("RemoveAdsInAppItemView");
    eng::Types::Register<BankInAppItemView>("BankInAppItemView");
    eng::Types::Register<FreeCoinsInAppItemView>("FreeCoinsInAppItemView");
    eng::Types::Register<WatchAdCoinsInAppItemView>("WatchAdCoinsInAppItemView");
    // Spelled out in full, these names do not depend on the using directives.
    eng::Types::Register<Pellun::Casual::Market::SpecialOfferViewRefs>("SpecialOfferViewRefs");
    eng::Types::Register<Pellun::Casual::Market::SpecialOfferView>("SpecialOfferView");
    eng::Types::Register<Pellun::Casual::Market::SpecialOfferButtonView>("SpecialOfferButtonView");
    using namespace Pellun::Casual::Market;
    eng::Types::Register<BankAnimationViewRefs>("BankAnimationViewRefs");
    eng::Types::Register<BankAnimationView>("BankAnimationView");
    eng::Types::Register<BankViewRefs>("BankViewRefs");
    eng::Types::Register<BankView>("BankView");
}
