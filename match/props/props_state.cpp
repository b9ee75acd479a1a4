/*
 * Keeps lists of numbers in the database as text: SetPropsData joins a list into one
 * comma-separated string, and GetPropsData splits it back into the same numbers in the same order.
 */
#include "match/props/props_state.h"

#include "kit/data/database_manager.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Database::DatabaseManager;

std::vector<int> PropsState::GetPropsData(const std::string& id) const {
    std::string text = DatabaseManager::GetString(_propsIdPrefix + id, "");
    std::vector<int> list;
    // An empty list must read as empty: reading it as kind 0 would deal a toy the level never had.
    if (text.empty()) return list;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // For "3,7" the first comma is at 1, so the piece is "3"; then start is 2 and comma is
        // npos, and the oversized length is cut to the end of the text, giving "7".
        list.push_back(Utility::ToInt(std::string_view(text).substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return list;
}

void PropsState::SetPropsData(const std::string& id, const std::vector<int>& list) {
    // The member still holds the previous call's text.
    propsStringBuilder.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) propsStringBuilder += ',';
        propsStringBuilder += std::to_string(list[i]);
    }
    DatabaseManager::SetString(_propsIdPrefix + id, propsStringBuilder);
}

bool PropsState::HasPropsData(const std::string& id) const { return DatabaseManager::HasKey(_propsIdPrefix + id); }

void PropsState::ClearPropsData(const std::string& id) { DatabaseManager::RemoveKey(_propsIdPrefix + id); }

}  // namespace Pellun::Casual::Quorrel
