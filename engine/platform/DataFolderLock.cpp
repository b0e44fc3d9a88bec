/*
 * Ties an exclusive lock on a file to the lifetime of one object that owns the open descriptor.
 * TryAcquire opens and locks the file, moves pass the descriptor on, and a descriptor of -1 marks
 * an object that holds nothing.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {

std::optional<DataFolderLock> DataFolderLock::TryAcquire(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error code is not looked at here: if the folder could not be made, the open below fails
    // and throws.
    std::filesystem::create_directories(folder, ec);
    auto file = folder / FILE_NAME;
    // Close-on-exec: a program the game starts must not keep the folder locked after the game ends.
    int fd;
    do {
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw std::runtime_error("Cannot open the lock file " + file.string() + ": " + std::strerror(errno));
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return std::nullopt;
        throw std::runtime_error("Cannot lock " + file.string() + ": " + std::strerror(error));
    }
    return DataFolderLock(std::move(file), fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : _file(std::move(other._file)), _fd(std::exchange(other._fd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far must go first; overwriting _fd would leak the descriptor and keep
        // the old folder locked.
        Release();
        _file = std::move(other._file);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    // A moved-from object ends up here with -1 and leaves the new owner's lock alone.
    if (_fd < 0) return;
    ::flock(_fd, LOCK_UN);
    ::close(_fd);
    _fd = -1;
}

}  // namespace engine
