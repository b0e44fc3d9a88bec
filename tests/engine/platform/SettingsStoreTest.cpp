/*
 * Checks that the key-value store keeps what was flushed, across reopening, several processes and
 * a killed writer. Changes made with SetString and DeleteKey are visible to reads at once and
 * reach the file with Flush. Several tests therefore close one SettingsStore by ending its block
 * and open a second on the same path, to see what the file holds. The process tests use fork,
 * pipes and waitpid and so need a POSIX platform.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"

namespace engine {
namespace {

// dir has to be declared before file, because members are initialised in that order and file is
// built from dir.
class SettingsStoreTest : public ::testing::Test {
protected:
    testing::TempFolder dir;
    std::filesystem::path file = dir / "settings.db";
};

TEST_F(SettingsStoreTest, FlushedValuesSurviveReopening) {
    // SQL text used both as a key and as a value. It has to be stored as data: spliced into a
    // statement, its quote would end the literal and the rest would run.
    const std::string hostile = "'); DROP TABLE settings; --";
    {
        SettingsStore store(file);
        store.SetString("1_player", "<Player><name>Ліна</name></Player>");
        store.SetString("empty", "");
        store.SetString(hostile, hostile);
        store.SetString("gone", "x");
        // Puts gone and the first 1_player into the file, so that the second flush has a row to
        // delete and a row to replace, not just rows to add.
        store.Flush();
        store.DeleteKey("gone");
        store.SetString("1_player", "second");
        // Reads see changes that are not flushed yet.
        EXPECT_EQ(store.GetString("1_player"), "second");
        EXPECT_FALSE(store.HasKey("gone"));
        store.Flush();
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetString("1_player"), "second");
    EXPECT_TRUE(store.HasKey("empty"));
    // An empty text is a stored value; the fallback is for absent keys.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString(hostile), hostile);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(store.HasUnflushedChanges());
}

TEST_F(SettingsStoreTest, DeleteAllThenSetKeepsOnlyTheNewKeys) {
    {
        SettingsStore store(file);
        store.SetString("a", "1");
        store.SetString("b", "2");
        store.Flush();
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        // The same value b had before DeleteAll. If it were compared with the row flushed earlier,
        // it would count as unchanged, and b would be lost with the rest.
        store.SetString("b", "2");
        store.Flush();
    }
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("b"), "2");
}

// RowsWritten counts rows, so an equal count after a flush shows that nothing was written. What
// counts is the difference from the flushed state and not the calls made: b goes to "changed" and
// back to "2", which leaves nothing to flush.
TEST_F(SettingsStoreTest, UnchangedValuesAreNotWrittenAgain) {
    SettingsStore store(file);
    store.SetString("a", "1");
    store.SetString("b", "2");
    store.Flush();
    const auto written = store.RowsWritten();

    store.SetString("a", "1");        // equal to the stored value
    store.SetString("b", "changed");  // changed and changed back before the flush
    store.SetString("b", "2");
    store.DeleteKey("never-stored");
    EXPECT_FALSE(store.HasUnflushedChanges());
    store.Flush();
    EXPECT_EQ(store.RowsWritten(), written);

    store.SetString("a", "3");
    store.Flush();
    EXPECT_EQ(store.RowsWritten(), written + 1);
}

TEST_F(SettingsStoreTest, ADamagedFileIsAClearError) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the store opens it.
    std::ofstream(file) << "this is not a database, just some text that is long enough to be a header......";
    try {
        SettingsStore store(file);
        FAIL() << "opened a damaged file";
    } catch (const SettingsStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
}

TEST_F(SettingsStoreTest, DefaultStoreFollowsTheDataFolder) {
    // The folder player does not exist yet and has to be created on the way to the first flush.
    DataFolder::SetOverride(dir / "player");
    SettingsStore::Default().SetString("k", "v");
    SettingsStore::CloseDefault();  // flushes
    EXPECT_TRUE(std::filesystem::exists(dir / "player" / SettingsStore::DEFAULT_FILE_NAME));
    EXPECT_EQ(SettingsStore::Default().GetString("k"), "v");
    // The default store is open on player at this point and is not closed by hand. The next
    // Default() has to notice the new folder and open the store there, where k was not set.
    DataFolder::SetOverride(dir / "other");
    EXPECT_FALSE(SettingsStore::Default().HasKey("k"));
    // Closed before the override is cleared, so no default store stays open in a folder that is
    // about to be removed.
    SettingsStore::CloseDefault();
    DataFolder::SetOverride({});
}

// Processes that open one fresh store at the same moment (a second game started beside the first, a tool)
// wait on the busy file as writes do: none fails at once with "database is locked", and every one's flush
// lands.
TEST_F(SettingsStoreTest, ProcessesOpeningAFreshStoreAtOnceAllSucceed) {
    constexpr int PROCESSES = 6;
    // The processes compete to create the file, so each round needs a new name.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto fresh = dir / ("fresh" + std::to_string(round) + ".db");
        // A starting gate: nothing is written to this pipe. A read blocks while some process holds
        // the write end and returns 0 once the last copy is closed.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < PROCESSES; ++i) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                // The child has just closed its own copy of the write end; otherwise its read
                // would wait for ever on a pipe it keeps open itself.
                char c;
                // Every child starts when the parent closes its end of the pipe.
                [[maybe_unused]] auto n = ::read(go[0], &c, 1);
                // The child leaves through _exit with its result as the status. Returning would
                // run the remaining tests a second time and destroy dir, removing the folder under
                // the other processes.
                try {
                    SettingsStore store(fresh);
                    store.SetString("process" + std::to_string(i), "here");
                    store.Flush();
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "process %d: %s\n", i, e.what());
                    ::_exit(1);
                }
                ::_exit(0);
            }
            children.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]);
        for (const pid_t pid : children) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a process failed, status " << status;
        }
        // Opened after the children have been waited for. Each wrote a key of its own, so a
        // missing key means a lost flush.
        SettingsStore store(fresh);
        for (int i = 0; i < PROCESSES; ++i) EXPECT_EQ(store.GetString("process" + std::to_string(i)), "here") << i;
    }
}

// A child process flushes generation after generation of a set of keys and reports each finished flush on a
// pipe; it is killed with SIGKILL mid-run. The store must open and hold one whole generation, at least the
// last one reported.
TEST_F(SettingsStoreTest, AKilledWriterLeavesTheLastFlushIntact) {
    // Twenty values of over 2000 characters make a flush large enough to be caught part way.
    constexpr int KEYS = 20;
    const std::string payload(2000, 'p');
    // The three runs share one file, so the second and third writers carry on from the generation
    // a killed one left.
    for (int killAfter : {5, 23, 61}) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            try {
                SettingsStore store(file);
                int start = std::stoi(store.GetString("generation", "0"));
                for (int gen = start + 1;; ++gen) {
                    for (int k = 0; k < KEYS; ++k)
                        store.SetString("key" + std::to_string(k), std::to_string(gen) + payload);
                    store.SetString("generation", std::to_string(gen));
                    store.Flush();
                    // Sent only after Flush has returned, so a number in the pipe stands for a
                    // generation that must be in the file. A write this small to a pipe is not
                    // split.
                    if (::write(fds[1], &gen, sizeof gen) != sizeof gen) ::_exit(3);
                }
            } catch (...) {
                ::_exit(2);
            }
        }
        ::close(fds[1]);
        int gen = 0, reported = 0, count = 0;
        // Reading goes on after the kill, because reports already in the pipe still count. The
        // loop ends when the child's death closes the last write end.
        while (::read(fds[0], &gen, sizeof gen) == sizeof gen) {
            reported = gen;
            if (++count == killAfter) ::kill(pid, SIGKILL);
        }
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Any other ending, such as status 2 after an exception, would mean that no interrupted
        // writer was tested.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;

        SettingsStore store(file);
        const int stored = std::stoi(store.GetString("generation", "0"));
        // The child may die after Flush and before its report, so one generation more is allowed:
        // with 23 reported, 23 and 24 are both right.
        EXPECT_GE(stored, reported);
        EXPECT_LE(stored, reported + 1);
        // All keys must carry the stored generation; a mixture would mean that part of a flush
        // reached the file.
        for (int k = 0; k < KEYS; ++k)
            EXPECT_EQ(store.GetString("key" + std::to_string(k)), std::to_string(stored) + payload)
                << "key" << k;
    }
}

}  // namespace
}  // namespace engine
