/*
 * Keeps the unclaimed stars of a level in two saved keys: the amount, and a flag telling that a
 * win's debt still waits for its screen. Owing and claiming only move these keys; SettleAll is the
 * one step here that pays the wallet.
 */
#include "level_features/stars_multiplier/owed_stars.h"

#include "kit/data/currency_manager.h"
#include "kit/data/database_manager.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Database::DatabaseManager;

void OwedStars::OweWin(int stars) {
    SettleAll();
    if (stars > 0) DatabaseManager::SetInt(kOwedStarsKey, stars);
    DatabaseManager::SetBool(kAwaitingScreenKey, true);
}

void OwedStars::Owe(int stars) {
    if (DatabaseManager::HasKey(kAwaitingScreenKey)) {
        // The same stars, owed since the win: they move from the win to this show, and are not paid twice.
        DatabaseManager::RemoveKey(kAwaitingScreenKey);
        DatabaseManager::RemoveKey(kOwedStarsKey);
    } else {
        SettleAll();
    }
    if (stars > 0) DatabaseManager::SetInt(kOwedStarsKey, stars);
}

void OwedStars::Claimed() { DatabaseManager::RemoveKey(kOwedStarsKey); }

int OwedStars::SettleAll() {
    const int owed = DatabaseManager::GetInt(kOwedStarsKey, 0);
    // Both keys go even when nothing is owed, so a win of 0 stars leaves no stale flag behind.
    DatabaseManager::RemoveKey(kOwedStarsKey);
    DatabaseManager::RemoveKey(kAwaitingScreenKey);
    if (owed <= 0) return 0;
    PellunKit::Currency::CurrencyManager::AddCurrency(PellunKit::Currency::Currency::Stars, owed);
    return owed;
}

}  // namespace Pellun::Casual::Quorrel
