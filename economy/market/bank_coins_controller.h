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
    // For the piggy's own item: cracks the piggy, paying what it held (at most its limit), then tells the
    // piggy's screens a moment later. Any other bank item gives its coins as they are.
    void GiveReward(const BankItemData& item) override;

  private:
    void CrackPiggy();
};

}  // namespace Pellun::Casual::Market
