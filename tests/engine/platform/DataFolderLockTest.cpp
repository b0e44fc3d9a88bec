/*
 * Checks that a data folder has one lock holder at a time, within a process and between processes.
 * The first test follows ownership through moves, and the second forks a child and steers it over
 * two pipes. The checks acquire a temporary, so a lock gained there is given up again at the end
 * of that statement.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "TempFolder.h"
#include "engine/platform/DataFolderLock.h"

namespace engine {
namespace {

TEST(DataFolderLockTest, OneHolderAtATimeInThisProcess) {
    testing::TempFolder dir;
    // The folder does not exist yet, so TryAcquire has to create it before it can place the lock
    // file.
    const auto folder = dir / "not-made-yet";
    auto first = DataFolderLock::TryAcquire(folder);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->File(), folder / DataFolderLock::FILE_NAME);
    EXPECT_FALSE(DataFolderLock::TryAcquire(folder).has_value()) << "a second holder in the same process";
    // After the move, first still contains a moved-from object. Destroying that object must not
    // release the lock, which now belongs to moved.
    auto moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(DataFolderLock::TryAcquire(folder).has_value()) << "a moved lock is still held";
    { DataFolderLock gone = std::move(moved); }
    EXPECT_TRUE(DataFolderLock::TryAcquire(folder).has_value()) << "released with its last holder";
}

// A child process takes the lock and holds it until told to end, or until it is killed: the lock is refused
// meanwhile and free again once the child is gone, however it ended.
TEST(DataFolderLockTest, AnotherProcessIsRefusedUntilTheHolderEnds) {
    testing::TempFolder dir;
    const auto folder = dir.path();
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the holder is killed" : "the holder exits");
        // The child reports through up whether it got the lock; down keeps it waiting, as its read
        // returns once the last write end is closed. That is why the child closes its own copy of
        // down[1].
        int up[2], down[2];
        ASSERT_EQ(::pipe(up), 0);
        ASSERT_EQ(::pipe(down), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            // The lock is still held at _exit, which runs no destructors, so in both rounds it is
            // the end of the process that frees it.
            auto lock = DataFolderLock::TryAcquire(folder);
            const char held = lock ? 'y' : 'n';
            if (::write(up[1], &held, 1) != 1) ::_exit(3);
            char c;
            [[maybe_unused]] auto n = ::read(down[0], &c, 1);  // until the parent closes its end
            ::_exit(0);
        }
        ::close(up[1]);
        ::close(down[0]);
        char held = 0;
        ASSERT_EQ(::read(up[0], &held, 1), 1);
        ASSERT_EQ(held, 'y') << "the child could not take a free lock";
        EXPECT_FALSE(DataFolderLock::TryAcquire(folder).has_value()) << "taken while the child holds it";
        // The kill comes before the pipe is closed; otherwise the child could leave by its normal
        // exit first.
        if (killed) ::kill(pid, SIGKILL);
        ::close(down[1]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(up[0]);
        EXPECT_TRUE(DataFolderLock::TryAcquire(folder).has_value()) << "still held after the child ended";
    }
}

}  // namespace
}  // namespace engine
