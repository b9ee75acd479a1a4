/*
 * Turns a product id granted by the store into goods. The constructor builds one applier per kind
 * of goods and then starts listening; each grant is looked up in the configured items and routed
 * by the record's type. The appliers keep nothing between grants, so the listener id is the only
 * state that changes after construction.
 */
#include "economy/market/market_controller.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "kit/config/configs.h"
#include "kit/events/event_manager.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Market {

using PellunKit::Configurations::Configs;

namespace {
// The one item sold as `productId`, or nullptr when none is, or more than one.
const InAppItemData* FindItem(const std::string& productId) {
    // The scan goes on after a match, because only a full pass can tell a unique id from a shared
    // one.
    const InAppItemData* found = nullptr;
    for (const auto& item : Configs::GameConfigs->MarketItemsData) {
        if (!item || item->Product.ProductId() != productId) continue;
        if (found) {
            eng::log::Error("[Market] more than one shop item is sold as {}; nothing is given", productId);
            return nullptr;
        }
        found = item.get();
    }
    return found;
}
}  // namespace

// The appliers are built in the initializer list, before the listener is added, so a grant finds
// them all in place.
MarketController::MarketController()
    : _marketCoinsController(std::make_unique<MarketCoinsController>()),
      _marketBundlesController(std::make_unique<MarketBundlesController>()),
      _removeAdsController(std::make_unique<MarketRemoveAdsController>()),
      _piggyBankCoinsController(std::make_unique<PiggyBankCoinsController>()),
      _marketMiniTrayController(std::make_unique<MarketMiniTrayController>()),
      _marketPowerBallController(std::make_unique<MarketPowerBallController>()) {
    _listener =
        Platform::Store().OnProductGranted.AddListener([this](const std::string& id) { OnPurchaseSuccess(id); });
}

MarketController::~MarketController() { UnRegisterEvents(); }

// Zero means no listener, so a second call, such as the destructor's after an explicit one, does
// nothing.
void MarketController::UnRegisterEvents() {
    if (_listener) Platform::Store().OnProductGranted.RemoveListener(_listener);
    _listener = 0;
}

void MarketController::OnPurchaseSuccess(const std::string& productId) {
    const InAppItemData* item = productId.empty() ? nullptr : FindItem(productId);
    if (!item) return;
    // By the exact kind of record: a special offer gives what a shop item does, a bank item cracks the piggy.
    const std::type_info& kind = typeid(*item);
    // typeid compares the exact dynamic type, so a record of a further derived type matches
    // neither branch and gives nothing until it is listed here.
    if (kind == typeid(BankItemData) || kind == typeid(PiggyBankItemData)) {
        _piggyBankCoinsController->GiveReward(static_cast<const BankItemData&>(*item));
    } else if (kind == typeid(MarketItemData) || kind == typeid(SpecialOfferItemData)) {
        const auto& goods = static_cast<const MarketItemData&>(*item);
        // Every applier sees the whole record and acts only on its own part, so one product can
        // give coins, boosters and permanent goods together.
        for (auto* applier : {_marketCoinsController.get(), _marketBundlesController.get(), _removeAdsController.get(),
                              _marketMiniTrayController.get(), _marketPowerBallController.get()})
            applier->GiveReward(goods);
    }
    // Fired after the goods are given, so that booster views refresh from the new counts.
    EventManager::DoFireUpdateLevelBoostsViewEvent();
}

}  // namespace Pellun::Casual::Market
