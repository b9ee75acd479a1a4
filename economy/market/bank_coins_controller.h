#pragma once
// The goods of a bank item: its coins. The piggy bank's item cracks the piggy: the coins it saved move into
// the wallet.
#include "economy/market/in_app_reward.h"
#include "kit/config/market_records.h"

namespace Pellun::Casual::Market {

class BankCoinsController : public IInAppReward<BankItemData> {
  public:
    void GiveReward(const BankItemData& item) override;
};

class PiggyBankCoinsController final : public BankCoinsController {
  public:
    // Cracks the piggy with the item's coins (for the piggy's own item, what it holds at the grant), then
    // tells the piggy's screens a moment later.
    void GiveReward(const BankItemData& item) override;

  private:
    void CrackPiggy(double coins);
};

}  // namespace Pellun::Casual::Market
