#pragma once
// The store of a build that reaches no real store. It sells the products of its catalogue
// (`Files/TestStore.json`: id, title and price) through a sheet plainly marked as a test purchase that charges
// nothing, with a buy and a cancel button. A bought product is granted in the frame after the tap, and that
// frame also records it in the store's ledger, so a game closed at any moment has either both the purchase and
// its goods, or neither.
#include <map>
#include <string>

#include "engine/scene/object.h"
#include "platform/store/store.h"
#include "platform/store/test_purchase_sheet.h"

namespace Pellun::Platform {

// One product the local store sells.
struct LocalProduct {
    std::string Title;
    std::string Price;
};

class LocalStore final : public IStore {
  public:
    // The saved ledger: each product id granted, with how many times, as "id:count" joined by ','.
    static constexpr const char* kLedgerKey = "TestStoreLedger";

    std::string PriceText(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;

    // The sheet on screen now, or nullptr.
    TestPurchaseSheet* Sheet() const;
    // How many times `productId` has been granted, by the ledger.
    int GrantedCount(const std::string& productId) const;
    // Grants `productId` in the next frame as if it had been bought, for the tests and the driver.
    void GrantLater(const std::string& productId);
    // Forgets the launch: closes the sheet and drops a grant on its way and every listener.
    void Reset();

  private:
    const std::map<std::string, LocalProduct>& Catalogue() const;
    void Grant(const std::string& productId);
    void AddToLedger(const std::string& productId);

    mutable std::map<std::string, LocalProduct> _catalogue;
    mutable bool _catalogueRead = false;
    eng::Handle<TestPurchaseSheet> _sheet;
    bool _granting = false;
    int _generation = 0;
};

}  // namespace Pellun::Platform
