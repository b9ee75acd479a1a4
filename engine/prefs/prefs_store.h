#pragma once
// One preference file: text keys and text values in a single table, kept in memory and written in one
// transaction per Commit, so that what one frame changed is saved together or not at all. The file is locked
// for as long as it is open, which keeps a second copy of the game away from it.
#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace eng {

class PrefsStore {
  public:
    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens or creates `file`. A damaged file is set aside and the last good copy is used; on failure (the
    // file is held by another copy of the game, or cannot be opened) answers false with one clear sentence.
    bool Open(const std::string& file, std::string& error);
    // Writes what is pending, then releases the file.
    void Close();
    bool IsOpen() const { return _db != nullptr; }
    // True when the last Open found the file damaged and fell back to the last good copy.
    bool WasRestored() const { return _restored; }

    // The value of `key`, or nothing.
    const std::string* Find(const std::string& key) const;
    void Set(const std::string& key, const std::string& value);
    void Delete(const std::string& key);
    void DeleteAll();
    const std::map<std::string, std::string>& Values() const { return _values; }

    // Writes every change since the last Commit in one transaction. On failure the changes stay pending
    // (and in memory) for the next try, and one clear message is logged until a write succeeds again.
    bool Commit();
    bool HasPending() const { return _clearAll || !_pending.empty(); }

  private:
    bool OpenFile(const std::string& file, std::string& error, bool& damaged);
    bool Load(bool& damaged);
    void SaveGoodCopy();
    // Sets a file found damaged while writing aside and writes everything in memory to a new one.
    bool Rebuild();
    void CloseHandle();

    sqlite3* _db = nullptr;
    std::string _file;
    std::map<std::string, std::string> _values;
    std::map<std::string, std::optional<std::string>> _pending;  // nothing: deleted
    bool _clearAll = false;
    bool _restored = false;
    bool _failing = false;
    bool _rebuilding = false;
};

}  // namespace eng
