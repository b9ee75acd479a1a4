/*
 * Turns the row of kinds into comma-joined text in the database and back, under a key that must be
 * set before saving or loading for a given level type.
 */
#include "match/tray/tray_state.h"

#include "kit/data/database_manager.h"
#include "kit/util/utility.h"

namespace Pellun::Casual::Quorrel {

using PellunKit::Database::DatabaseManager;

namespace {
// A damaged piece restores as kind 0 rather than stopping the level from loading.
int ReadKind(std::string_view piece) {
    try {
        return Utility::ToInt(piece);
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

void TrayState::UpdateTrayKey(const std::string& key) { _trayKey = "TraySlots" + key; }

void TrayState::SetTrayData(const std::vector<int>& data) {
    _trayStringBuilder.clear();
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0) _trayStringBuilder += ',';
        _trayStringBuilder += std::to_string(data[i]);
    }
    // An empty row is saved as empty text, which reads back as no kinds.
    DatabaseManager::SetString(_trayKey, _trayStringBuilder);
}

std::vector<int> TrayState::GetTrayData() const {
    const std::string text = DatabaseManager::GetString(_trayKey, "");
    std::vector<int> kinds;
    // Text that starts with a comma counts as no row at all.
    if (text.empty() || text[0] == ',') return kinds;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // For the last piece comma is npos; the oversized length is cut by substr to what remains.
        kinds.push_back(ReadKind(std::string_view(text).substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return kinds;
}

void TrayState::ClearTrayData() { DatabaseManager::RemoveKey(_trayKey); }

}  // namespace Pellun::Casual::Quorrel
