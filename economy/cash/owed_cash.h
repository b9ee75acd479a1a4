#pragma once
// Coin gains that were given but not yet credited. A coin counter credits a gain at the end of its count-up,
// seconds after the gain was given; the gain is saved here the moment it is given, so that a game closed in
// between still pays it, at its next start. Each gain has a receipt, and whichever comes first, the end of the
// count-up or the next start, credits it: the other finds the receipt gone and credits nothing.
#include <string>
#include <vector>

namespace Pellun::Casual::Cash {

class OwedCash {
  public:
    // The saved list of owed gains: receipt and amount, in pairs, as decimal numbers joined by ','.
    static constexpr const char* kOwedCashKey = "OwedCash";
    // The last receipt handed out.
    static constexpr const char* kReceiptKey = "OwedCashReceipt";

    // Saves `amount` as owed and answers its receipt.
    static int Owe(double amount);
    // Credits the gain of `receipt` to the coins and forgets it; false when it was credited already.
    static bool Settle(int receipt);
    // Credits every owed gain to the coins, in one change of the balance; answers the total credited.
    static double SettleAll();
    // The coins owed now.
    static double Total();

  private:
    struct Entry {
        int receipt = 0;
        double amount = 0;
    };
    static std::vector<Entry> Load();
    static void Save(const std::vector<Entry>& entries);
};

}  // namespace Pellun::Casual::Cash
