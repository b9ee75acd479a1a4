/*
 * Sells catalogue products through a test sheet and records each grant in a ledger kept in the
 * prefs. Purchase opens the sheet; its buy answer leads to GrantLater, which after a delay calls
 * Grant to write the ledger and tell the listeners, while its cancel answer only raises
 * OnPurchaseCancelled. One purchase runs at a time, and callbacks carry the generation they
 * started in, so those from before a Reset change nothing.
 */
#include "platform/store/local_store.h"

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/tweens/tweens.h"

namespace Pellun::Platform {

namespace {
constexpr const char* kCatalogueFile = "Files/TestStore.json";
// A store answers a moment after the player confirms, never in the frame of the tap.
constexpr float kGrantDelay = 0.1f;

std::map<std::string, int> ReadLedger() {
    std::map<std::string, int> ledger;
    std::stringstream all(eng::Prefs::Get(LocalStore::kLedgerKey));
    std::string entry;
    while (std::getline(all, entry, ',')) {
        // The last colon splits the entry, so an id may hold colons itself: "pack:2:3" is the id
        // "pack:2" granted 3 times. An id must not hold a comma, which separates entries.
        const auto colon = entry.rfind(':');
        if (colon == std::string::npos || colon == 0) continue;
        try {
            ledger[entry.substr(0, colon)] = std::stoi(entry.substr(colon + 1));
        } catch (const std::exception&) {
            eng::log::Warning("[LocalStore] a damaged ledger entry is skipped");
        }
    }
    return ledger;
}
}  // namespace

const std::map<std::string, LocalProduct>& LocalStore::Catalogue() const {
    if (_catalogueRead) return _catalogue;
    // Set before the read, so a catalogue that fails is logged once and not tried again; products
    // stored before the failure stay on sale.
    _catalogueRead = true;
    try {
        const eng::Json json = eng::Json::Parse(eng::Assets::ReadText(kCatalogueFile));
        for (const eng::Json& product : json["products"].AsArray())
            _catalogue[product["id"].AsString()] = {product.String("title", ""), product["price"].AsString()};
    } catch (const std::exception& e) {
        eng::log::Error("[LocalStore] the catalogue {} cannot be read: {}", kCatalogueFile, e.what());
    }
    return _catalogue;
}

std::string LocalStore::PriceText(const std::string& productId) const {
    auto it = Catalogue().find(productId);
    return it == Catalogue().end() ? std::string() : it->second.Price;
}

void LocalStore::Purchase(const std::string& productId) {
    auto it = Catalogue().find(productId);
    if (it == Catalogue().end()) {
        eng::log::Warning("[LocalStore] {} is not sold here", productId);
        return;
    }
    // The two conditions cover successive stages: _sheet while the player decides, _granting from
    // the buy answer until the grant.
    if (_sheet || _granting) {
        eng::log::Warning("[LocalStore] a purchase is already under way; {} is refused", productId);
        return;
    }
    const int generation = _generation;
    auto onBuy = [this, generation, productId] {
        if (generation == _generation) GrantLater(productId);
    };
    auto onCancel = [this, generation, productId] {
        eng::log::Info("[LocalStore] the purchase of {} was cancelled", productId);
        if (generation == _generation) OnPurchaseCancelled.Invoke(productId);
    };
    // When the sheet cannot be opened, Open calls onCancel itself before returning nullptr, so
    // listeners hear of a cancelled purchase and _sheet stays empty.
    _sheet = eng::Handle<TestPurchaseSheet>(
        TestPurchaseSheet::Open(it->second.Title, it->second.Price, std::move(onBuy), std::move(onCancel)));
}

TestPurchaseSheet* LocalStore::Sheet() const { return _sheet ? _sheet.Get() : nullptr; }

int LocalStore::GrantedCount(const std::string& productId) const {
    const auto ledger = ReadLedger();
    auto it = ledger.find(productId);
    return it == ledger.end() ? 0 : it->second;
}

void LocalStore::GrantLater(const std::string& productId) {
    _granting = true;
    const int generation = _generation;
    eng::tween::DelayedCall(
        kGrantDelay,
        [this, generation, productId] {
            if (generation != _generation) return;
            // Cleared before Grant, so a listener that starts another purchase from
            // OnProductGranted is not refused because of this one.
            _granting = false;
            Grant(productId);
        },
        true);
}

void LocalStore::Grant(const std::string& productId) {
    // The ledger and the goods the listeners give are written in this frame, and so saved together.
    AddToLedger(productId);
    eng::log::Info("[LocalStore] granted {}", productId);
    OnProductGranted.Invoke(productId);
}

// Rewrites the whole ledger, ordered by id: granting b turns "a:1,b:2" into "a:1,b:3", and an id
// not yet present starts from 0 and is written with 1.
void LocalStore::AddToLedger(const std::string& productId) {
    auto ledger = ReadLedger();
    ++ledger[productId];
    std::string text;
    for (const auto& [id, count] : ledger) text += (text.empty() ? "" : ",") + id + ":" + std::to_string(count);
    eng::Prefs::Set(kLedgerKey, text);
}

void LocalStore::Reset() {
    // Raised first, so that buy, cancel and grant callbacks created earlier no longer match. The
    // catalogue and the saved ledger are kept, so GrantedCount still includes earlier launches.
    ++_generation;
    _granting = false;
    if (_sheet) _sheet->Close();
    _sheet = {};
    OnProductGranted.RemoveAllListeners();
    OnPurchaseCancelled.RemoveAllListeners();
}

}  // namespace Pellun::Platform
