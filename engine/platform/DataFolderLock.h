#pragma once
// Keeps one running game per data folder. Two games on the same folder would each hold their own copy of
// the save and undo each other's writes, so the game takes this lock before it opens the store and holds it
// until it ends: an advisory lock (flock) on a lock file in the folder, kept open for the lock's life. The
// system drops it when the process ends in any way, a crash or a kill included, so a stale lock file never
// keeps the game out.
//
//   auto lock = engine::DataFolderLock::TryAcquire(engine::DataFolder::Path());
//   if (!lock) { /* another game runs on this folder */ }
#include <filesystem>
#include <optional>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "cardbattle.lock";

    // Takes the folder's lock without waiting; empty when another holder has it (another process, or
    // another lock object of this one). Throws std::runtime_error when the lock file cannot be opened.
    static std::optional<DataFolderLock> TryAcquire(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    // Releases the lock (the lock file stays).
    ~DataFolderLock();

    const std::filesystem::path& File() const { return _file; }

private:
    DataFolderLock(std::filesystem::path file, int fd) : _file(std::move(file)), _fd(fd) {}
    void Release();

    std::filesystem::path _file;
    int _fd = -1;
};

}  // namespace engine
