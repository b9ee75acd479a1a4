#pragma once
// The balance of one currency, kept on a node of its own: loaded from the saved state on first use, kept in
// memory afterwards, and saved again after every change.
#include "engine/scene/component.h"
#include "kit/game/currency_type.h"

namespace PellunKit::Currency {

class BaseCurrencyController : public eng::Component {
  public:
    double TotalAmount = 0;
    Currency CurrencyType = Currency::Cash;

    // Sets CurrencyType and loads the balance with the currency's starting amount.
    virtual void Initialize() = 0;
    // Reads the saved balance; `initialAmount` applies only while nothing is saved.
    void LoadState(double initialAmount);
    // Writes the balance under the currency's name.
    void SaveState();
    // Changes the balance and saves it. There is no lower bound: callers test the balance first.
    void Add(double value);
    void Deduct(double value);
};

}  // namespace PellunKit::Currency

// Coins; a new player starts with the game configuration's InitialCash.
class CashCurrencyManager : public PellunKit::Currency::BaseCurrencyController {
  public:
    void Initialize() override;
};

// Stars; a new player starts with the game configuration's InitialStars.
class StarsCurrencyManager : public PellunKit::Currency::BaseCurrencyController {
  public:
    void Initialize() override;
};

// The coins collected in the piggy bank, starting at none.
class BankCashCurrencyManager : public PellunKit::Currency::BaseCurrencyController {
  public:
    void Initialize() override;
};
