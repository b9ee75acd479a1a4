/*
 * Holds the mirror in one static object, which DatabaseManager updates as keys are read, written
 * and removed. Export builds JSON from that object alone, so a key not touched in this run is
 * missing from it. Import runs the other way, through DatabaseManager's setters, which refresh the
 * mirror as they store.
 */
#include "kit/data/database_json_manager.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "kit/data/database_manager.h"

namespace PellunKit::Database {

namespace {
// Keeps the order in which keys were first touched, as the export lists them.
struct Mirror {
    std::map<std::string, std::string> values;
    // Holds each key of values exactly once; ToJson looks every one up with at(), which throws on
    // a missing key, so the two must change together.
    std::vector<std::string> order;
};
Mirror& State() {
    static Mirror mirror;
    return mirror;
}

eng::Json ToJson() {
    eng::Json o = eng::Json::MakeObject();
    for (const auto& key : State().order) o.Set(key, State().values.at(key));
    return o;
}
}  // namespace

void DatabaseJsonManager::UpdateJson(const std::string& key, const std::string& value) {
    auto& m = State();
    // The bool is true only for a key that was not there yet, so a later update changes the value
    // and keeps its place in the order.
    if (m.values.insert_or_assign(key, value).second) m.order.push_back(key);
}

void DatabaseJsonManager::DeleteKey(const std::string& key) {
    auto& m = State();
    if (m.values.erase(key)) std::erase(m.order, key);
}

std::string DatabaseJsonManager::Path() { return eng::Application::DataPath() + "/Resources/UserState.json"; }

bool DatabaseJsonManager::SaveToJsonFile() {
    std::string file = Path();
    std::error_code ec;
    // The error code is not tested here: if the folder is missing, the stream fails to open and
    // the check after close reports it.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ToJson().Dump(2);
    // Closing flushes the buffer, so a write that fails only at that point is still seen by the
    // test below.
    out.close();
    if (!out) {
        eng::log::Error("the saved state could not be exported to {}", file);
        return false;
    }
    return true;
}

std::string DatabaseJsonManager::GetCurrentState() {
    // The result can be ignored because the answer is built from memory, not read from the file.
    SaveToJsonFile();
    return ToJson().Dump();
}

bool DatabaseJsonManager::LoadJson(const std::string& jsonState) {
    if (jsonState.empty()) return true;
    eng::Json parsed;
    try {
        parsed = eng::Json::Parse(jsonState);
    } catch (const eng::JsonError& e) {
        eng::log::Error("saved state import: {}", e.what());
        return false;
    }
    // Checked whole before anything is stored, so a bad member never leaves half an import behind.
    if (!parsed.IsObject()) {
        eng::log::Error("saved state import: not a JSON object");
        return false;
    }
    // Filled in the first pass and used up in the second by position: the loops must share the
    // same order and suffix test. With keys A, BPrefTime, C, DPrefTime, dates[0] goes to BPrefTime
    // and dates[1] to DPrefTime.
    std::vector<std::pair<std::string, eng::DateTime>> dates;
    for (const auto& [key, value] : parsed.AsObject()) {
        if (!value.IsString()) {
            eng::log::Error("saved state import: '{}' is not a text", key);
            return false;
        }
        if (key.find(DatabaseManager::kTimeSuffix) != std::string::npos) {
            eng::DateTime date;
            if (!DatabaseManager::ParseDateText(value.AsString(), date)) {
                eng::log::Error("saved state import: '{}' is not a date", key);
                return false;
            }
            dates.emplace_back(key, date);
        }
    }
    size_t nextDate = 0;
    for (const auto& [key, value] : parsed.AsObject()) {
        // The key already carries the suffix, and SetTime would add a second one. Numbers go
        // through SetString, since the store keeps them as text anyway: "5" reads back through
        // GetInt as 5. Stored keys that the import does not name keep their values.
        if (key.find(DatabaseManager::kTimeSuffix) != std::string::npos)
            DatabaseManager::SetTimeEntry(key, dates[nextDate++].second);
        else
            DatabaseManager::SetString(key, value.AsString());
    }
    return true;
}

std::string DatabaseJsonManager::LoadJsonAsResource() {
    auto text = eng::Assets::Load<eng::TextAsset>("UserState");
    return text ? text->text : std::string();
}

const std::map<std::string, std::string>& DatabaseJsonManager::Entries() { return State().values; }

void DatabaseJsonManager::Reset() {
    State().values.clear();
    State().order.clear();
}

}  // namespace PellunKit::Database
