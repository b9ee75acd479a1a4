#pragma once
// What owns one store product: it is told when that product is granted. A ProductGrantBinding ties an owner to
// its product's id and hears the store for it.
#include <string>

namespace Pellun::Casual::Market {

class IProductGrantHandler {
  public:
    virtual ~IProductGrantHandler() = default;
    // The bound product has been granted.
    virtual void OnProductGranted() = 0;
};

// Calls its handler for each grant of the one product it is bound to, from binding until it is destroyed.
class ProductGrantBinding {
  public:
    explicit ProductGrantBinding(IProductGrantHandler& handler);
    ~ProductGrantBinding();
    ProductGrantBinding(const ProductGrantBinding&) = delete;
    ProductGrantBinding& operator=(const ProductGrantBinding&) = delete;

    // Follows `productId` from now on; an empty id follows none.
    void Bind(std::string productId);
    const std::string& ProductId() const { return _productId; }

  private:
    void Granted(const std::string& productId);

    IProductGrantHandler& _handler;
    std::string _productId;
    int _listener = 0;
};

}  // namespace Pellun::Casual::Market
