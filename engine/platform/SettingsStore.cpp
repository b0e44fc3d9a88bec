/*
 * Serves string settings from two in-memory maps laid over one SQLite table. _committed mirrors
 * the rows of the file and _pending holds the changes made since, while _clearPending marks the
 * whole mirror as deleted. Reads look in _pending first and then in the mirror; writes only touch
 * _pending. Flush replays the changes in one transaction and brings the mirror up to date only
 * after the commit, so a failed flush leaves both maps as they were.
 */
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {
// Finalizes a prepared statement whatever way the scope is left.
class Statement {
public:
    // A failed prepare leaves the object false, so test it before binding or stepping.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr) != SQLITE_OK) _stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return _stmt != nullptr; }
    sqlite3_stmt* get() const { return _stmt; }
    int Bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view need not outlive the
        // call.
        return sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // Needed after a step before new values can be bound for the next run.
    int Reset() { return sqlite3_reset(_stmt); }

private:
    sqlite3_stmt* _stmt = nullptr;
};

std::string ColumnText(sqlite3_stmt* s, int column) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    // The length comes from SQLite and not from a terminator, so a NUL inside a value does not cut
    // it short.
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

std::unique_ptr<SettingsStore>& DefaultStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ec;
    // The error code is ignored on purpose: if the folder is missing, the open below fails and
    // reports it.
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    const int rc = sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It carries the message and
        // still has to be closed, so the message is copied first.
        const std::string msg = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        sqlite3_close(_db);
        _db = nullptr;
        throw SettingsStoreError("Cannot open the settings store " + _file.string() + ": " + msg);
    }
    // The destructor does not run for a constructor that throws, so the handler below has to close
    // the handle itself.
    try {
        sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MILLISECONDS);
        // Another process may be opening or writing the same file. SQLite gives up at once, without its busy
        // wait, on some of the opening steps (changing the journal mode, a schema write after a read), so
        // each step is tried again while the file stays busy, for as long as a write would wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(BUSY_TIMEOUT_MILLISECONDS);
        const auto whileBusy = [&](auto&& step) {
            while (true) {
                const int rc = step();
                // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is
                // 5, SQLITE_BUSY.
                const int primary = rc & 0xff;
                if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) || std::chrono::steady_clock::now() >= deadline)
                    return rc;
                // A batch that stopped after its BEGIN leaves the transaction open, and the BEGIN
                // of the next try would then fail.
                if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        };
        // A write-ahead log with a full sync on every commit: a killed process or a power cut keeps the
        // last committed flush.
        Check(whileBusy([&] { return sqlite3_exec(_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr); }));
        Exec("PRAGMA synchronous=FULL");
        // BEGIN IMMEDIATE takes the write lock before the table is looked up, so two processes
        // creating it go one after the other.
        Check(whileBusy([&] {
            return sqlite3_exec(_db,
                                "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT "
                                "NULL, value TEXT NOT NULL) WITHOUT ROWID; COMMIT",
                                nullptr, nullptr, nullptr);
        }));
        Check(whileBusy([&] { return Load(); }));
    } catch (...) {
        sqlite3_close(_db);
        _db = nullptr;
        throw;
    }
}

SettingsStore::~SettingsStore() {
    // An exception leaving a destructor would end the program, so a failed flush ends up in the
    // log.
    try {
        Flush();
    } catch (const std::exception& e) {
        Log::Error(std::string("Settings were not saved: ") + e.what());
    }
    sqlite3_close(_db);
}

SettingsStore& SettingsStore::Default() {
    auto& store = DefaultStore();
    const auto file = DataFolder::Path() / DEFAULT_FILE_NAME;
    if (!store || store->File() != file) {
        // The old store is flushed and closed before the new one opens. If opening throws, the
        // holder stays empty and the next call tries again.
        store.reset();
        store = std::make_unique<SettingsStore>(file);
    }
    return *store;
}

void SettingsStore::CloseDefault() { DefaultStore().reset(); }

void SettingsStore::Fail(const std::string& what, int code) const {
    const std::string msg = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    throw SettingsStoreError("Settings store " + _file.string() + ": " + what + ": " + msg);
}

void SettingsStore::Exec(const char* sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        // Copied before sqlite3_free releases the buffer that err points to.
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw SettingsStoreError("Settings store " + _file.string() + ": " + msg);
    }
}

void SettingsStore::Check(int rc) const {
    if (rc != SQLITE_OK) Fail("cannot open", rc);
}

int SettingsStore::Load() {
    // Opening may repeat this call while the file is busy, so rows from a broken-off read are
    // dropped first.
    _committed.clear();
    Statement s(_db, "SELECT key, value FROM settings");
    if (!s) return sqlite3_errcode(_db);
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
        _committed[ColumnText(s.get(), 0)] = ColumnText(s.get(), 1);
    // SQLITE_DONE is the normal end of the rows; another code means that the mirror is incomplete.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The value the file would hold if only the pending clear were applied. The pointer goes into the
// mirror, so it must not be kept across a Flush.
const std::string* SettingsStore::Committed(std::string_view key) const {
    if (_clearPending) return nullptr;
    auto it = _committed.find(key);
    return it == _committed.end() ? nullptr : &it->second;
}

std::optional<std::string> SettingsStore::TryGetString(std::string_view key) const {
    // An entry without a value is a deletion: returning it as it is hides the row still in the
    // file.
    if (auto it = _pending.find(key); it != _pending.end()) return it->second;
    if (auto* v = Committed(key)) return *v;
    return std::nullopt;
}

bool SettingsStore::HasKey(std::string_view key) const { return TryGetString(key).has_value(); }

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    auto v = TryGetString(key);
    return v ? std::move(*v) : std::string(fallback);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    // With "1" in the file, setting "2" adds a pending change and setting "1" again removes it,
    // which leaves nothing to flush. This also cancels a pending deletion.
    if (auto* c = Committed(key); c && *c == value) {
        // Back to what the file holds: nothing to write.
        if (auto it = _pending.find(key); it != _pending.end()) _pending.erase(it);
        return;
    }
    if (auto it = _pending.find(key); it != _pending.end()) {
        it->second = std::string(value);
    } else {
        _pending.emplace(std::string(key), std::string(value));
    }
}

void SettingsStore::DeleteKey(std::string_view key) {
    const bool inFile = Committed(key) != nullptr;
    auto it = _pending.find(key);
    // The file has no such row, or a clear will remove it, so dropping the pending value is
    // enough.
    if (!inFile) {
        if (it != _pending.end()) _pending.erase(it);
        return;
    }
    if (it != _pending.end()) {
        it->second.reset();
    } else {
        _pending.emplace(std::string(key), std::nullopt);
    }
}

void SettingsStore::DeleteAll() {
    _pending.clear();
    // With no rows in the file, forgetting the pending changes is already the whole job.
    if (!_committed.empty()) _clearPending = true;
}

void SettingsStore::Flush() {
    if (!HasUnflushedChanges()) return;
    // Takes the write lock up front, so waiting for another process happens here. It stands
    // outside the try because a failed BEGIN leaves nothing to roll back.
    Exec("BEGIN IMMEDIATE");
    try {
        // Must run before the upserts, or it would delete the values set after DeleteAll.
        if (_clearPending) Exec("DELETE FROM settings");
        Statement upsert(_db,
                         "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Statement remove(_db, "DELETE FROM settings WHERE key = ?1");
        if (!upsert || !remove) Fail("cannot prepare the write", SQLITE_ERROR);
        for (auto& [key, value] : _pending) {
            Statement& s = value ? upsert : remove;
            s.Bind(1, key);
            if (value) s.Bind(2, *value);
            if (int rc = sqlite3_step(s.get()); rc != SQLITE_DONE) Fail("cannot write '" + key + "'", rc);
            s.Reset();
        }
        Exec("COMMIT");
    } catch (...) {
        // Both statements are finalized by now, since they belong to the try block. The pending
        // changes are untouched, so a later Flush can repeat them.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Same order as in the file: the clear first, then the single changes.
    if (_clearPending) _committed.clear();
    for (auto& [key, value] : _pending) {
        if (value) {
            _committed[key] = std::move(*value);
        } else {
            _committed.erase(key);
        }
    }
    _pending.clear();
    _clearPending = false;
}

std::int64_t SettingsStore::RowsWritten() const { return sqlite3_total_changes64(_db); }

}  // namespace engine
