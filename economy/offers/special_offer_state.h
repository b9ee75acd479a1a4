#pragma once
// The saved state of the special offers: which offer is current and since when, and which offer kinds were
// granted. Two offers of one kind share one granted flag.
#include <string>

#include "engine/time/date.h"
#include "kit/config/market_records.h"

namespace Pellun::Casual::Market {

class SpecialOfferState {
  public:
    static constexpr const char* SpecialOfferRemainingTimeKey = "SpecialOfferRemainingTimeKey";
    static constexpr const char* SpecialOfferIndexKey = "SpecialOfferIndexNewKey";
    static constexpr const char* SpecialOffersPurchasedKeyPrefix = "SpecialOfferPurchased";

    // The current offer's index; -1 when every offer was granted.
    static int GetSpecialOfferIndex(int defaultValue);
    static void SetSpecialOfferIndex(int index);
    // The moment the current offer became current (UTC); while none is saved, now.
    static eng::DateTime StartTime();
    static bool HasStartTime();
    static void SetStartTime(eng::DateTime time);
    static bool GetSpecialOfferPurchased(const std::string& typeName);
    static void SetSpecialOfferPurchased(const std::string& typeName, bool purchased);
};

// One offer of the list, as far as its granted flag goes.
class SpecialOffer {
  public:
    explicit SpecialOffer(::SpecialOfferType type) : _specialOfferType(type) {}
    bool IsSpecialOfferPurchased() const;
    void SpecialOfferPurchased() const;

  private:
    ::SpecialOfferType _specialOfferType;
};

}  // namespace Pellun::Casual::Market
