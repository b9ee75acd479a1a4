/*
 * Keeps the special offers' progress in the key-value database, with no copy held in memory, so a
 * read reflects the last value written. The current index is an integer, the start moment goes
 * through a time state under its own key, and each offer kind has a granted flag. SpecialOffer
 * reaches that flag by turning its kind into the enum's name, so reading and marking meet on the
 * same entry.
 */
#include "economy/offers/special_offer_state.h"

#include "kit/data/database_states.h"

namespace Pellun::Casual::Market {

using PellunKit::Database::DatabaseManager;
using PellunKit::Database::DatabaseTimeState;

int SpecialOfferState::GetSpecialOfferIndex(int defaultValue) {
    return DatabaseManager::GetInt(SpecialOfferIndexKey, defaultValue);
}

void SpecialOfferState::SetSpecialOfferIndex(int index) { DatabaseManager::SetInt(SpecialOfferIndexKey, index); }

eng::DateTime SpecialOfferState::StartTime() { return DatabaseTimeState(SpecialOfferRemainingTimeKey).GetState(); }

bool SpecialOfferState::HasStartTime() { return DatabaseTimeState(SpecialOfferRemainingTimeKey).HasKey(); }

void SpecialOfferState::SetStartTime(eng::DateTime time) {
    DatabaseTimeState(SpecialOfferRemainingTimeKey).SetState(time);
}

bool SpecialOfferState::GetSpecialOfferPurchased(const std::string& typeName) {
    // The kind's name follows the prefix directly, and a kind that was never saved reads as not
    // granted.
    return DatabaseManager::GetBool(SpecialOffersPurchasedKeyPrefix + typeName, false);
}

void SpecialOfferState::SetSpecialOfferPurchased(const std::string& typeName, bool purchased) {
    DatabaseManager::SetBool(SpecialOffersPurchasedKeyPrefix + typeName, purchased);
}

bool SpecialOffer::IsSpecialOfferPurchased() const {
    // The enumerator's name is part of the saved key, so renaming one would lose the flags already
    // stored under it.
    return SpecialOfferState::GetSpecialOfferPurchased(eng::EnumName(_specialOfferType));
}

void SpecialOffer::SpecialOfferPurchased() const {
    SpecialOfferState::SetSpecialOfferPurchased(eng::EnumName(_specialOfferType), true);
}

}  // namespace Pellun::Casual::Market
