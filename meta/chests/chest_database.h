#pragma once
// The chests' saved state: how many chests of each kind were opened, whether the first-chest tutorial is over,
// and the opening under way. Thresholds, prices and draws are derived anew from these.
#include <optional>
#include <string>
#include <vector>

#include "meta/chests/chest_records.h"

// An opening that was paid for (stars taken or the level counter advanced) and not yet claimed: its drawn pages
// and how many of them the player has opened.
struct ChestOpeningState {
    ChestType Type = ChestType::Level;
    std::vector<ChestPage> Pages;
    int OpenedPages = 0;
};

class ChestDatabase {
  public:
    ChestDatabase() = delete;

    static constexpr const char* kLevelChestKey = "CurrentLevelChestId";
    static constexpr const char* kStarChestKey = "CurrentStarChestId";
    static constexpr const char* kTutorialKey = "ChestTutorialCompleted";
    // The opening under way, as text: "type;opened;page|page|..." with each page six numbers joined by ','.
    static constexpr const char* kOpeningKey = "ChestOpening";

    static int CurrentLevelChestId();
    static void SetCurrentLevelChestId(int value);
    static int CurrentStarChestId();
    static void SetCurrentStarChestId(int value);
    static bool ChestTutorialCompleted();
    static void SetChestTutorialCompleted(bool value);

    // The opening under way, if any; a damaged text is logged and read as none.
    static std::optional<ChestOpeningState> Opening();
    static void SetOpening(const ChestOpeningState& opening);
    static void RemoveOpening();

    static std::string OpeningText(const ChestOpeningState& opening);
    static std::optional<ChestOpeningState> ParseOpening(const std::string& text);
};
