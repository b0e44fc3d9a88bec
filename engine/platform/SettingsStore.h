#pragma once
// The key-value settings store that holds the player's save: string values by key, kept in an SQLite file in
// the data folder. Changes are held in memory until Flush, which commits all of them as one transaction, so
// a crash at any moment leaves the last flushed state intact. Setting a value equal to the stored one costs
// nothing and writes nothing.
//
//   auto& store = engine::SettingsStore::Default();   // <data folder>/settings.db
//   store.SetString("1_player", xml);
//   store.Flush();
//
// Reads see unflushed changes. Keys and values are bound as parameters, never spliced into SQL.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

class SettingsStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SettingsStore {
public:
    // Opens the store file, creating it and its folder when missing; waits while another process holds the
    // file busy (up to BUSY_TIMEOUT_MILLISECONDS, as a flush does). Throws SettingsStoreError when the file
    // cannot be opened or is not a settings store.
    explicit SettingsStore(std::filesystem::path file);
    // Flushes what is left; a failure is logged, not thrown.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store of the player's data folder, opened on first use, and opened again when the data folder
    // changed since (the old one is flushed and closed).
    static SettingsStore& Default();
    // Flushes and closes the default store (tests, shutdown).
    static void CloseDefault();
    static constexpr const char* DEFAULT_FILE_NAME = "settings.db";
    // How long opening and flushing wait on a file that another process is opening or writing.
    static constexpr int BUSY_TIMEOUT_MILLISECONDS = 2000;

    bool HasKey(std::string_view key) const;
    std::optional<std::string> TryGetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Commits every change since the last flush as one transaction. Throws SettingsStoreError when the
    // commit fails; the changes are then kept for the next flush.
    void Flush();
    bool HasUnflushedChanges() const { return _clearPending || !_pending.empty(); }

    const std::filesystem::path& File() const { return _file; }
    // Rows inserted, updated or deleted in the file since it was opened.
    std::int64_t RowsWritten() const;

private:
    void Exec(const char* sql);
    // Reads every committed value; an SQLite result code.
    int Load();
    // Throws for a result code other than SQLITE_OK.
    void Check(int rc) const;
    [[noreturn]] void Fail(const std::string& what, int code) const;
    const std::string* Committed(std::string_view key) const;

    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    std::map<std::string, std::string, std::less<>> _committed;
    // Changes since the last flush: a value, or none for a deleted key.
    std::map<std::string, std::optional<std::string>, std::less<>> _pending;
    bool _clearPending = false;
};

}  // namespace engine
