// The balance runner's command: its options, refused when malformed, and a short run that ends well.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/RunProgram.h"

namespace {
std::string RunnerPath() { return std::string(GAME_BINARY_DIR) + "/tools/balance-runner/balance-runner"; }

class BalanceRunnerCommandTest : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so a build without the runner reports
    // these tests as skipped rather than failed.
    void SetUp() override {
        if (!std::filesystem::exists(RunnerPath())) GTEST_SKIP() << "the runner is not built: " << RunnerPath();
    }
    // The options come by value because the runner's own path is put in front as the program to
    // start. A run still going after 60000 ms is killed and comes back with exited false.
    testing_tools::Run Start(std::vector<std::string> options) const {
        options.insert(options.begin(), RunnerPath());
        return testing_tools::RunProgram(options, 60000,
                                         {{"GAME_ASSETS_DIR", std::string(GAME_SOURCE_DIR) + "/assets"},
                                          {"ASAN_OPTIONS", "detect_leaks=0"}});
    }
};

TEST_F(BalanceRunnerCommandTest, MalformedOptionsAreRefusedWithTheUsage) {
    // One way to be malformed each: no value, zero, not a number, negative, a seed beyond 32 bits,
    // an unknown measure and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {"--battles"},          {"--battles", "0"},      {"--battles", "ten"}, {"--seed", "-1"},
        {"--seed", "99999999999"}, {"--only", "heroes"}, {"--fast", "1"},
    };
    for (const auto& options : cases) {
        const auto run = Start(options);
        // Checked first because a killed run keeps status -1, which would hide the real reason.
        ASSERT_TRUE(run.exited) << ::testing::PrintToString(options);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(options);
        EXPECT_NE(run.errors.find("usage: balance-runner"), std::string::npos) << ::testing::PrintToString(options);
    }
}

TEST_F(BalanceRunnerCommandTest, AShortRunOfEachMeasureEndsWithoutAnError) {
    for (const char* only : {"tiers", "steps"}) {
        const auto run = Start({"--seed", "4", "--battles", "3", "--only", only});
        ASSERT_TRUE(run.exited) << only;
        EXPECT_EQ(run.status, 0) << only << "\n" << run.errors;
    }
}

}  // namespace
