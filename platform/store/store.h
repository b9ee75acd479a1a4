#pragma once
// The store that sells the game's products. The game asks for a purchase by product id; the store takes the
// player through its own sheet and, once the product is paid for, grants it: OnProductGranted carries the
// product's id, on the main thread, in a later frame than the request. A cancelled purchase grants nothing.
#include <string>

#include "engine/ui/signal.h"

namespace Pellun::Platform {

class IStore {
  public:
    virtual ~IStore() = default;
    // The price of `productId` as the store shows it to the player; empty when the store does not sell it.
    virtual std::string PriceText(const std::string& productId) const = 0;
    // Asks the store to sell `productId`; a product it does not sell, or a purchase already under way, is refused
    // (nothing is granted).
    virtual void Purchase(const std::string& productId) = 0;

    // One call per grant, with the granted product's id.
    eng::Signal<const std::string&> OnProductGranted;
    // One call per purchase that ends without a grant because the player cancelled it, with the product's id.
    eng::Signal<const std::string&> OnPurchaseCancelled;
};

}  // namespace Pellun::Platform
