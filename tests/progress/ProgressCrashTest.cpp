// A game killed while it saves: the progress it leaves loads whole, every section from one save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/progress/ProgressFixture.h"

using namespace progress;
using progresstest::ProgressFixture;

namespace {

class ProgressCrashTest : public ProgressFixture {};

// A child process saves generation after generation, each changing several sections, and reports each
// finished save on a pipe; it is killed with SIGKILL mid-run.
TEST_F(ProgressCrashTest, AGameKilledWhileSavingLeavesAWholeProgress) {
    for (int killAfter : {3, 17, 40}) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            try {
                auto& p = *Progress::Instance();
                for (int gen = p.game.coins + 1;; ++gen) {
                    p.game.coins = gen;
                    p.player.experience = gen;
                    p.cards.Add(data::Cards::Dionl);
                    p.chests.Create(data::Chests::Golden);
                    p.player.login = std::string(static_cast<std::size_t>(gen % 7) * 300, 'x');
                    p.Save();
                    if (::write(fds[1], &gen, sizeof gen) != sizeof gen) ::_exit(3);
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "saving child: %s\n", e.what());
                ::_exit(2);
            }
        }
        ::close(fds[1]);
        int gen = 0, reported = 0, count = 0;
        while (::read(fds[0], &gen, sizeof gen) == sizeof gen) {
            reported = gen;
            if (++count == killAfter) ::kill(pid, SIGKILL);
        }
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child ended by itself: " << status;

        Progress::Forget();
        auto& p = P();
        EXPECT_TRUE(p.IsLoaded());
        EXPECT_TRUE(p.DamagedSections().empty());
        const int saved = p.game.coins;
        EXPECT_GE(saved, reported) << "a reported save was lost";
        EXPECT_EQ(p.player.experience, saved);
        ASSERT_EQ(p.cards.Items().size(), 1u);
        EXPECT_EQ(p.cards.Items().front().quantity, saved);
        EXPECT_EQ(p.chests.Items().size(), static_cast<std::size_t>(saved));
        EXPECT_EQ(p.chests.maxId, saved - 1);
        EXPECT_EQ(p.player.login.size(), static_cast<std::size_t>(saved % 7) * 300);
        // The next child goes on from here.
        engine::Destroy(p.gameObject());
        world.RunFrame();
        Progress::Forget();
        engine::SettingsStore::CloseDefault();
    }
}

}  // namespace
