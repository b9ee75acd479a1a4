#pragma once
// A plain copy of every saved key the store touched in this run, which can be exported as JSON and imported
// back into the store (a hook for a progress-saving feature).
#include <map>
#include <string>

namespace PellunKit::Database {

class DatabaseJsonManager {
  public:
    static void UpdateJson(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    // Writes the copy, indented, to <data folder>/Resources/UserState.json; false (with a log line) when it cannot.
    static bool SaveToJsonFile();
    // Writes the file, then answers the copy as compact JSON.
    static std::string GetCurrentState();
    // Imports a flat JSON object of texts into the store. The whole text is checked first: a text that is no such
    // object imports nothing and answers false. An empty text does nothing.
    static bool LoadJson(const std::string& jsonState);
    // The text of the content resource "UserState", or an empty text.
    static std::string LoadJsonAsResource();
    // The export file.
    static std::string Path();
    // The copy as it stands (for tests and tools).
    static const std::map<std::string, std::string>& Entries();
    // Forgets the copy, as a new run starts with none.
    static void Reset();
};

}  // namespace PellunKit::Database
