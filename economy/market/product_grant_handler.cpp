/*
 * Holds one store listener for its whole life and passes on only grants of the bound id; rebinding
 * swaps the id and leaves the listener alone.
 */
#include "economy/market/product_grant_handler.h"

#include "platform/platform_services.h"

namespace Pellun::Casual::Market {

ProductGrantBinding::ProductGrantBinding(IProductGrantHandler& handler) : _handler(handler) {
    _listener = Platform::Store().OnProductGranted.AddListener([this](const std::string& id) { Granted(id); });
}

ProductGrantBinding::~ProductGrantBinding() { Platform::Store().OnProductGranted.RemoveListener(_listener); }

void ProductGrantBinding::Bind(std::string productId) { _productId = std::move(productId); }

void ProductGrantBinding::Granted(const std::string& productId) {
    // The empty test keeps an unbound owner from matching an empty id.
    if (!_productId.empty() && productId == _productId) _handler.OnProductGranted();
}

}  // namespace Pellun::Casual::Market
