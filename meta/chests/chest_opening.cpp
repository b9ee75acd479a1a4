/*
 * Carries an opening from payment to claim on the saved state alone: Begin stores it, OpenPage
 * credits the next page's boosters and advances the saved count, Claim removes it and pays the
 * coins. The opening is read afresh in each step, so nothing is held in memory between calls.
 */
#include "meta/chests/chest_opening.h"

#include <algorithm>

#include "economy/boosters/level_boosters_state.h"
#include "economy/cash/cash_gain.h"

using Pellun::Casual::Quorrel::LevelBoostersState;

namespace {
// The givers' offset of a coin gain; the counter does not read it.
constexpr float kCoinOffset = 2;
}  // namespace

void ChestOpening::Begin(ChestType type, std::vector<ChestPage> pages) {
    ChestDatabase::SetOpening(ChestOpeningState{type, std::move(pages), 0});
}

bool ChestOpening::OpenPage(int page) {
    std::optional<ChestOpeningState> opening = ChestDatabase::Opening();
    // Pages open strictly in order: with OpenedPages at 1 only page 1 passes, and a second call
    // for page 0 credits nothing.
    if (!opening || page != opening->OpenedPages || page >= static_cast<int>(opening->Pages.size())) return false;
    const ChestPage& rewards = opening->Pages[static_cast<size_t>(page)];
    for (int kind = 0; kind < kChestCoinEntry; ++kind) {
        const int count = rewards[static_cast<size_t>(kind)];
        if (count <= 0) continue;
        const auto type = static_cast<LevelBoostType>(kind);
        LevelBoostersState::AddLevelBoosters(type, count);
        LevelBoostersState::SetBoostsToAdd(type, LevelBoostersState::GetBoostsToAdd(type) + count);
    }
    opening->OpenedPages = page + 1;
    ChestDatabase::SetOpening(*opening);
    return true;
}

int ChestOpening::CoinsOf(const ChestOpeningState& opening, int pages) {
    int coins = 0;
    const int count = std::min(pages, static_cast<int>(opening.Pages.size()));
    for (int p = 0; p < count; ++p) coins += opening.Pages[static_cast<size_t>(p)][kChestCoinEntry];
    return coins;
}

int ChestOpening::Claim() {
    std::optional<ChestOpeningState> opening = ChestDatabase::Opening();
    if (!opening) return 0;
    // OpenPage changes the saved opening, not this copy. Without reading it again the count here
    // would still be 0 and the first page's coins would be left out.
    if (opening->OpenedPages == 0 && OpenPage(0)) opening = ChestDatabase::Opening();
    const int coins = CoinsOf(*opening, opening->OpenedPages);
    ChestDatabase::RemoveOpening();
    if (coins > 0) Pellun::Casual::Cash::GiveCashOnMainMenu(coins, kCoinOffset);
    return coins;
}
