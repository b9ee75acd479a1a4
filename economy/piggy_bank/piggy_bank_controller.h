#pragma once
// The piggy bank: coins saved for the player outside the spendable balance (the wallet's BankCash). Won levels
// pay into it up to a limit (the level-complete screen's payout); its product, once granted, moves the coins into
// the wallet (the crack, done by the shop's grant path). This controller holds the rules and answers the hub's
// piggy queries for the screens.
#include <string>

#include "economy/market/product_grant_handler.h"
#include "kit/data/database_states.h"

namespace eng {
class Component;
}

namespace Pellun::Casual::Market {

// The mini piggy is part of every piggy: its coin-limit tags always show.
class MiniPiggyBankController {
  public:
    MiniPiggyBankController();
    ~MiniPiggyBankController();
    MiniPiggyBankController(const MiniPiggyBankController&) = delete;
    MiniPiggyBankController& operator=(const MiniPiggyBankController&) = delete;

    bool IsMiniPiggyPurchased() { return _miniPiggyPurchased; }

  private:
    bool _miniPiggyPurchased = true;
};

class PiggyBankController final : public IProductGrantHandler {
  public:
    // How many times the crack offer was asked for after a payout since the last crack.
    static constexpr const char* kCrackOptionCounterKey = "PiggyCrackOptionCounter";

    // Subscribes the hub and follows the piggy's product; `host` is the long-lived component of the game flow.
    explicit PiggyBankController(eng::Component& host);
    ~PiggyBankController() override;
    PiggyBankController(const PiggyBankController&) = delete;
    PiggyBankController& operator=(const PiggyBankController&) = delete;

    int GetPiggyMaxCashLimit();
    int GetMinCoinsToCrackPiggy();
    // The piggy's coins against its limit: 0 empty, 1 full.
    float GetPiggyBankProgress();
    bool CanCrackPiggy();
    bool IsPiggyBankFull();
    bool IsMiniPiggyPurchased();
    // Whether the purchase under way was asked for on a piggy screen; the answer is given once.
    bool IsPiggyPurchasedFromMenu();
    // Counts one more ask after a full payout; true while the count is below the configured number of offers.
    bool CanShowPiggyCrackOption();
    // The player took the piggy offer on a piggy screen.
    void CrackPiggyClicked();
    // The piggy was cracked: the offer may follow full payouts again.
    void OnProductGranted() override;

  private:
    // A purchase that ends another way than with the piggy's grant was not the one the piggy screen asked for.
    void PurchaseCancelled(const std::string& productId);
    void AnyProductGranted(const std::string& productId);

    MiniPiggyBankController _miniPiggyBankController;
    bool _purchasedFromMenu = false;
    PellunKit::Database::DatabaseIntState _piggyBankCounter{kCrackOptionCounterKey};
    ProductGrantBinding _binding{*this};
    int _cancelListener = 0;
    int _grantListener = 0;
};

}  // namespace Pellun::Casual::Market
