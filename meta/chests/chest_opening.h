#pragma once
// The goods of an opening, paid exactly once. The opening is saved in the frame that pays for the chest, so a
// game closed before the claim brings it back; a page's boosters are credited in the frame that marks the page
// opened; the coins of the opened pages are given at the claim, in the frame that forgets the opening, through
// the home screen's coin counter (which saves them as owed at once). Whatever moment the game closes, each good
// is in the saved state exactly once.
#include <optional>

#include "meta/chests/chest_database.h"

class ChestOpening {
  public:
    ChestOpening() = delete;

    // Saves a paid opening of `type` with its drawn pages, none opened yet.
    static void Begin(ChestType type, std::vector<ChestPage> pages);
    // The opening under way, if any.
    static std::optional<ChestOpeningState> Current() { return ChestDatabase::Opening(); }
    // Opens page `page`, the next one not yet opened: credits its boosters and saves it as opened. False, with
    // nothing credited, when it is not the next page (already opened, or beyond the drawn pages) or no opening
    // is under way.
    static bool OpenPage(int page);
    // The claim: gives the coins of the opened pages on the home screen's counter and forgets the opening;
    // answers the coins given. An opening with no page opened opens its first page first.
    static int Claim();
    // The coins of the first `pages` pages.
    static int CoinsOf(const ChestOpeningState& opening, int pages);
};
