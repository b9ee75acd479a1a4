/*
 * Keeps the chests' counters, the tutorial flag and the opening under way in DatabaseManager.
 * OpeningText joins an opening into one line of text and ParseOpening splits it at the same signs,
 * refusing the whole text at the first piece that does not fit. Opening reads through that parser
 * and removes a text it refuses, so that a damaged save costs one warning and then counts as no
 * opening.
 */
#include "meta/chests/chest_database.h"

#include <algorithm>

#include <fmt/format.h>

#include <charconv>
#include <string_view>

#include "engine/core/log.h"
#include "kit/data/database_manager.h"

using PellunKit::Database::DatabaseManager;
using PellunKit::Database::kMaxSavedCount;

namespace {

// Keeps empty pieces: "a;;b" gives three and an empty text gives one empty piece, so the callers'
// size checks notice a missing value. The pieces point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

// The whole text has to be the number: "12" passes, while "12x", " 12" and an empty text fail. A
// failed call may already have written `out` ("12x" leaves 12), so callers drop the value.
bool ParseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// A counter grows by one from zero per chest opened, and every chest takes levels won to fill: a count beyond that
// was read from a damaged save. Read at its bound, it leaves the next chest out of reach instead of wrapping round
// to an endless run of full ones.
int ChestDatabase::CurrentLevelChestId() { return DatabaseManager::GetInt(kLevelChestKey, 0, 0, kMaxSavedCount); }
void ChestDatabase::SetCurrentLevelChestId(int value) { DatabaseManager::SetInt(kLevelChestKey, value); }
int ChestDatabase::CurrentStarChestId() { return DatabaseManager::GetInt(kStarChestKey, 0, 0, kMaxSavedCount); }
void ChestDatabase::SetCurrentStarChestId(int value) { DatabaseManager::SetInt(kStarChestKey, value); }
bool ChestDatabase::ChestTutorialCompleted() { return DatabaseManager::GetBool(kTutorialKey, false); }
void ChestDatabase::SetChestTutorialCompleted(bool value) { DatabaseManager::SetBool(kTutorialKey, value); }

// Type 0 with the first of two pages opened gives, for example, "0;1;1,0,2,0,0,50|0,0,0,1,0,80".
std::string ChestDatabase::OpeningText(const ChestOpeningState& opening) {
    std::string text = fmt::format("{};{};", static_cast<int>(opening.Type), opening.OpenedPages);
    for (size_t p = 0; p < opening.Pages.size(); ++p) {
        if (p) text += '|';
        text += fmt::format("{}", fmt::join(opening.Pages[p], ","));
    }
    return text;
}

std::optional<ChestOpeningState> ChestDatabase::ParseOpening(const std::string& text) {
    const std::vector<std::string_view> parts = Split(text, ';');
    if (parts.size() != 3) return std::nullopt;
    ChestOpeningState opening;
    int type = 0;
    if (!ParseInt(parts[0], type) || (type != 0 && type != 1)) return std::nullopt;
    opening.Type = static_cast<ChestType>(type);
    if (!ParseInt(parts[1], opening.OpenedPages) || opening.OpenedPages < 0) return std::nullopt;
    // An empty third part still splits into one empty piece, which fails the size check below, so
    // a text without pages reads as none.
    for (std::string_view pageText : Split(parts[2], '|')) {
        const std::vector<std::string_view> entries = Split(pageText, ',');
        if (entries.size() != ChestPage{}.size()) return std::nullopt;
        ChestPage page{};
        for (size_t i = 0; i < entries.size(); ++i)
            if (!ParseInt(entries[i], page[i]) || page[i] < 0) return std::nullopt;
        opening.Pages.push_back(page);
    }
    // Equal is allowed and means that all pages are opened; past this check the pages below
    // OpenedPages can be indexed.
    if (opening.OpenedPages > static_cast<int>(opening.Pages.size())) return std::nullopt;
    return opening;
}

std::optional<ChestOpeningState> ChestDatabase::Opening() {
    if (!DatabaseManager::HasKey(kOpeningKey)) return std::nullopt;
    const std::string text = DatabaseManager::GetString(kOpeningKey);
    std::optional<ChestOpeningState> opening = ParseOpening(text);
    if (!opening) {
        eng::log::Warning("the saved chest opening '{}' does not read; it is dropped", text);
        RemoveOpening();
    }
    return opening;
}

void ChestDatabase::SetOpening(const ChestOpeningState& opening) {
    DatabaseManager::SetString(kOpeningKey, OpeningText(opening));
}

void ChestDatabase::RemoveOpening() { DatabaseManager::RemoveKey(kOpeningKey); }
