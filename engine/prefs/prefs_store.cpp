#include "engine/prefs/prefs_store.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    // Keys and values go in as blobs of their exact bytes, so any text (zero bytes too) comes back the same.
    void Bind(int i, const std::string& v) {
        sqlite3_bind_blob(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    std::string Column(int i) {
        const void* p = sqlite3_column_blob(s, i);
        int n = sqlite3_column_bytes(s, i);
        return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
    }
};

std::string GoodCopyName(const std::string& file) { return file + ".good"; }

// A free name beside `file` for a damaged copy; earlier ones are never overwritten.
std::string DamagedName(const std::string& file) {
    for (int i = 1;; ++i) {
        std::string name = file + ".damaged" + (i > 1 ? "-" + std::to_string(i) : "");
        std::error_code ec;
        if (!fs::exists(name, ec)) return name;
    }
}

void MoveAside(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (fs::exists(from, ec)) fs::rename(from, to, ec);
}

// The bytes of `file` as they are now; empty when there is none.
std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

}  // namespace

PrefsStore::~PrefsStore() { Close(); }

void PrefsStore::CloseHandle() {
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

bool PrefsStore::Open(const std::string& file, std::string& error) {
    Close();
    _file = file;
    _restored = false;
    _failing = false;
    // Opening a damaged file may already change it (the database library can write to a file it cannot read), so
    // what is kept aside is the file as it was found.
    const std::string found = ReadBytes(file);
    bool damaged = false;
    if (OpenFile(file, error, damaged)) {
        SaveGoodCopy();
        return true;
    }
    if (!damaged) return false;

    // Keep the damaged file (and its journal) for whoever wants to look at it, and go on from the good copy.
    std::string aside = DamagedName(file);
    std::ofstream(aside, std::ios::binary | std::ios::trunc) << found;
    std::error_code removed;
    fs::remove(file, removed);
    MoveAside(file + "-wal", aside + "-wal");
    MoveAside(file + "-shm", aside + "-shm");
    log::Warning("prefs: {} was damaged; kept as {}", file, aside);
    std::error_code ec;
    if (fs::exists(GoodCopyName(file), ec)) fs::copy_file(GoodCopyName(file), file, ec);
    damaged = false;
    if (!OpenFile(file, error, damaged)) {
        if (!damaged) return false;
        // The good copy is damaged too: start empty rather than not at all.
        MoveAside(file, DamagedName(file));
        if (!OpenFile(file, error, damaged)) return false;
    }
    _restored = true;
    log::Warning("prefs: went back to the last good copy of the saved data");
    return true;
}

bool PrefsStore::OpenFile(const std::string& file, std::string& error, bool& damaged) {
    damaged = false;
    int rc = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = "The saved data at " + file + " cannot be opened (" + sqlite3_errstr(rc) + ").";
        CloseHandle();
        return false;
    }
    sqlite3_busy_timeout(_db, 0);
    sqlite3_extended_result_codes(_db, 0);
    // Taking the write lock at once is what tells a second copy of the game that the file is in use.
    Exec(_db, "PRAGMA locking_mode=EXCLUSIVE");
    rc = sqlite3_exec(_db, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        error = "Another copy of the game is already running with this saved data.";
        CloseHandle();
        return false;
    }
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || !Load(damaged)) {
        damaged = true;
        error = "The saved data at " + file + " is damaged.";
        CloseHandle();
        return false;
    }
    return true;
}

bool PrefsStore::Load(bool& damaged) {
    damaged = false;
    if (!Exec(_db, "PRAGMA journal_mode=WAL") || !Exec(_db, "PRAGMA synchronous=NORMAL") ||
        !Exec(_db, "CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL)"))
        return false;
    {
        Statement check(_db, "PRAGMA quick_check");
        if (!check.s || sqlite3_step(check.s) != SQLITE_ROW || check.Column(0) != "ok") return false;
    }
    Statement all(_db, "SELECT key, value FROM prefs");
    if (!all.s) return false;
    _values.clear();
    int rc;
    while ((rc = sqlite3_step(all.s)) == SQLITE_ROW) _values[all.Column(0)] = all.Column(1);
    return rc == SQLITE_DONE;
}

void PrefsStore::SaveGoodCopy() {
    // Written beside and then renamed, so that a crash half way leaves the previous good copy whole.
    std::string good = GoodCopyName(_file), next = good + ".new";
    std::error_code ec;
    fs::remove(next, ec);
    Statement copy(_db, "VACUUM INTO ?");
    if (!copy.s) return;
    sqlite3_bind_text(copy.s, 1, next.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(copy.s) == SQLITE_DONE)
        fs::rename(next, good, ec);
    else
        fs::remove(next, ec);
}

bool PrefsStore::Rebuild() {
    CloseHandle();
    std::string aside = DamagedName(_file);
    MoveAside(_file, aside);
    MoveAside(_file + "-wal", aside + "-wal");
    MoveAside(_file + "-shm", aside + "-shm");
    log::Warning("prefs: {} was found damaged when saving; kept as {}, and saved anew", _file, aside);
    std::string error;
    bool damaged = false;
    std::map<std::string, std::string> values = std::move(_values);
    if (!OpenFile(_file, error, damaged)) {
        _values = std::move(values);
        return false;
    }
    _values = std::move(values);
    _pending.clear();
    for (const auto& [key, value] : _values) _pending[key] = value;
    _clearAll = false;
    _rebuilding = true;
    const bool written = Commit();
    _rebuilding = false;
    return written;
}

void PrefsStore::Close() {
    if (!_db) return;
    // A clean close is a good moment to refresh the good copy, so that a later damage loses little.
    if (Commit()) SaveGoodCopy();
    CloseHandle();
    _values.clear();
    _pending.clear();
    _clearAll = false;
}

const std::string* PrefsStore::Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void PrefsStore::Set(const std::string& key, const std::string& value) {
    _values[key] = value;
    _pending[key] = value;
}

void PrefsStore::Delete(const std::string& key) {
    _values.erase(key);
    _pending[key] = std::nullopt;
}

void PrefsStore::DeleteAll() {
    _values.clear();
    _pending.clear();
    _clearAll = true;
}

bool PrefsStore::Commit() {
    if (!_db || !HasPending()) return true;
    bool ok = Exec(_db, "BEGIN IMMEDIATE");
    if (ok && _clearAll) ok = Exec(_db, "DELETE FROM prefs");
    if (ok) {
        Statement put(_db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
        Statement del(_db, "DELETE FROM prefs WHERE key = ?");
        ok = put.s && del.s;
        for (auto it = _pending.begin(); ok && it != _pending.end(); ++it) {
            Statement& s = it->second ? put : del;
            sqlite3_reset(s.s);
            s.Bind(1, it->first);
            if (it->second) s.Bind(2, *it->second);
            ok = sqlite3_step(s.s) == SQLITE_DONE;
        }
    }
    if (ok) ok = Exec(_db, "COMMIT");
    if (!ok) {
        std::string why = sqlite3_errmsg(_db);
        const int code = sqlite3_errcode(_db);
        if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK");
        // Damage that reading did not meet shows when writing: the values in memory are whole, so they go into a
        // new file, and the damaged one is kept.
        if ((code == SQLITE_CORRUPT || code == SQLITE_NOTADB) && !_rebuilding && Rebuild()) return true;
        if (!_failing)
            log::Error(
                "prefs: the saved data could not be written ({}); the disk may be full or read-only. "
                "Nothing is lost while the game runs, and saving is tried again.",
                why);
        _failing = true;
        return false;
    }
    if (_failing) log::Info("prefs: saving works again");
    _failing = false;
    _pending.clear();
    _clearAll = false;
    return true;
}

}  // namespace eng
