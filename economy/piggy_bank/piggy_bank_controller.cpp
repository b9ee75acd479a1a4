/*
 * Answers the event hub's questions about the piggy bank from the BankCash balance and the game
 * configuration. Constructors subscribe and destructors unsubscribe, so a controller answers for
 * exactly as long as it lives. A single flag remembers that a purchase began on a piggy screen:
 * the click sets it, and a cancellation, another product's grant or the first reading clears it. A
 * stored counter limits how often the crack offer appears, and the piggy's own grant sets it back
 * to zero.
 */
#include "economy/piggy_bank/piggy_bank_controller.h"

#include "kit/config/configs.h"
#include "kit/data/currency_manager.h"
#include "kit/events/event_manager.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Market {

using PellunKit::Configurations::Configs;
using PellunKit::Currency::Currency;
using PellunKit::Currency::CurrencyManager;
using PellunKit::Events::Bind;

namespace {
// Read from the currency manager at every call, so no copy here can go stale when coins are paid
// in or taken out.
double BankCash() { return CurrencyManager::GetCurrency(Currency::BankCash); }
}  // namespace

MiniPiggyBankController::MiniPiggyBankController() {
    // This object answers the hub's mini piggy query itself; the outer controller's method of the
    // same name is only a direct way to the same value.
    EventManager::IsMiniPiggyPurchased += Bind(this, &MiniPiggyBankController::IsMiniPiggyPurchased);
}

MiniPiggyBankController::~MiniPiggyBankController() {
    EventManager::IsMiniPiggyPurchased -= Bind(this, &MiniPiggyBankController::IsMiniPiggyPurchased);
}

PiggyBankController::PiggyBankController(eng::Component& /*host*/) {
    // Every subscription here needs its counterpart in the destructor, with the same object and
    // method, or the hub would keep calling a destroyed controller.
    EventManager::OnGetMaxPiggyLimit += Bind(this, &PiggyBankController::GetPiggyMaxCashLimit);
    EventManager::OnGetMinCoinsToCrackPiggy += Bind(this, &PiggyBankController::GetMinCoinsToCrackPiggy);
    EventManager::OnGetPiggyBankProgress += Bind(this, &PiggyBankController::GetPiggyBankProgress);
    EventManager::OnCanCrackPiggyBank += Bind(this, &PiggyBankController::CanCrackPiggy);
    EventManager::IsPiggyBankFull += Bind(this, &PiggyBankController::IsPiggyBankFull);
    EventManager::IsPiggyPurchasedFromMenu += Bind(this, &PiggyBankController::IsPiggyPurchasedFromMenu);
    EventManager::CanShowPiggyCrackOption += Bind(this, &PiggyBankController::CanShowPiggyCrackOption);
    EventManager::OnCrackPiggyClicked += Bind(this, &PiggyBankController::CrackPiggyClicked);
    // Without an app configuration no product is bound.
    if (Configs::AppConfigs) _binding.Bind(Configs::AppConfigs->PiggyBankProduct.ProductId());
    // The returned numbers are kept because the store's listeners are lambdas and are removed by
    // number, unlike the hub's, which are named again by object and method.
    _cancelListener =
        Platform::Store().OnPurchaseCancelled.AddListener([this](const std::string& id) { PurchaseCancelled(id); });
    _grantListener =
        Platform::Store().OnProductGranted.AddListener([this](const std::string& id) { AnyProductGranted(id); });
}

PiggyBankController::~PiggyBankController() {
    EventManager::OnGetMaxPiggyLimit -= Bind(this, &PiggyBankController::GetPiggyMaxCashLimit);
    EventManager::OnGetMinCoinsToCrackPiggy -= Bind(this, &PiggyBankController::GetMinCoinsToCrackPiggy);
    EventManager::OnGetPiggyBankProgress -= Bind(this, &PiggyBankController::GetPiggyBankProgress);
    EventManager::OnCanCrackPiggyBank -= Bind(this, &PiggyBankController::CanCrackPiggy);
    EventManager::IsPiggyBankFull -= Bind(this, &PiggyBankController::IsPiggyBankFull);
    EventManager::IsPiggyPurchasedFromMenu -= Bind(this, &PiggyBankController::IsPiggyPurchasedFromMenu);
    EventManager::CanShowPiggyCrackOption -= Bind(this, &PiggyBankController::CanShowPiggyCrackOption);
    EventManager::OnCrackPiggyClicked -= Bind(this, &PiggyBankController::CrackPiggyClicked);
    Platform::Store().OnPurchaseCancelled.RemoveListener(_cancelListener);
    Platform::Store().OnProductGranted.RemoveListener(_grantListener);
}

int PiggyBankController::GetPiggyMaxCashLimit() { return Configs::GameConfigs->PiggyMaxCashLimit; }

int PiggyBankController::GetMinCoinsToCrackPiggy() { return Configs::GameConfigs->MinimumCashRequired; }

// Not capped: 2500 coins against a limit of 2000 give 1.25, so callers that need a share of a bar
// must clamp it. A limit of zero or less gives 0 rather than a division by zero.
float PiggyBankController::GetPiggyBankProgress() {
    const int limit = GetPiggyMaxCashLimit();
    return limit > 0 ? static_cast<float>(BankCash()) / static_cast<float>(limit) : 0.0f;
}

// The minimum itself is enough: with a minimum of 500, 500 coins can be cracked and 499 cannot.
bool PiggyBankController::CanCrackPiggy() { return BankCash() >= GetMinCoinsToCrackPiggy(); }

bool PiggyBankController::IsPiggyBankFull() { return BankCash() >= GetPiggyMaxCashLimit(); }

bool PiggyBankController::IsMiniPiggyPurchased() { return _miniPiggyBankController.IsMiniPiggyPurchased(); }

// Reading clears the flag, so a second caller for the same purchase gets false. Do not call it
// merely to look.
bool PiggyBankController::IsPiggyPurchasedFromMenu() {
    const bool fromMenu = _purchasedFromMenu;
    _purchasedFromMenu = false;
    return fromMenu;
}

// Asking has a side effect: the count is stored before the answer is given, even when the answer
// is no. With ShowFullBankCount at 3, the first two asks after a crack get true (counts 1 and 2),
// and the third and later ones get false until a grant resets the counter.
bool PiggyBankController::CanShowPiggyCrackOption() {
    const int count = _piggyBankCounter.GetState(0) + 1;
    _piggyBankCounter.SetState(count);
    return count < Configs::GameConfigs->ShowFullBankCount;
}

void PiggyBankController::CrackPiggyClicked() { _purchasedFromMenu = true; }

void PiggyBankController::OnProductGranted() { _piggyBankCounter.SetState(0); }

void PiggyBankController::PurchaseCancelled(const std::string& /*productId*/) {
    // The sheet the piggy screen opened was closed without buying: the next grant of the piggy, wherever it is
    // bought, pays as one not asked for here.
    _purchasedFromMenu = false;
}

void PiggyBankController::AnyProductGranted(const std::string& productId) {
    // The piggy's own grant leaves the flag standing, since whoever handles that grant still has
    // to read it through IsPiggyPurchasedFromMenu.
    if (productId != _binding.ProductId()) _purchasedFromMenu = false;
}

}  // namespace Pellun::Casual::Market
