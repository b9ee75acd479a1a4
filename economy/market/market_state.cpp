/*
 * Keeps the claim time in the database under one key shared by reader and writer; renaming it
 * would orphan times already saved.
 */
#include "economy/market/market_state.h"

#include "kit/data/database_manager.h"

namespace Pellun::Casual::Market {

using PellunKit::Database::DatabaseManager;

eng::DateTime MarketState::GetFreeCoinsClaimTime(eng::DateTime defaultValue) {
    return DatabaseManager::GetTime(FreeCoinsClaimTimeKey, defaultValue);
}

void MarketState::SetFreeCoinsClaimTime(eng::DateTime value) { DatabaseManager::SetTime(FreeCoinsClaimTimeKey, value); }

}  // namespace Pellun::Casual::Market
