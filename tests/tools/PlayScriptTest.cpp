// scripts/play.sh as a player runs it from a folder of their own: a copy of the script in a folder laid out
// like the repository, with the installing and building stood in for, and a stand-in game that writes the
// file its --screenshot names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/engine/platform/TempFolder.h"
#include "tests/tools/RunProgram.h"

namespace {
void WriteScript(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}
}  // namespace

TEST(PlayScriptTest, ARelativeScreenshotPathLandsInTheCallersFolder) {
    engine::testing::TempFolder dir;
    const auto repo = dir / "repo", caller = dir / "caller", bin = dir / "bin";
    std::filesystem::create_directories(repo / "scripts");
    std::filesystem::create_directories(caller);
    std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "scripts" / "play.sh",
                               repo / "scripts" / "play.sh");
    WriteScript(repo / "scripts" / "install-deps.sh", "true\n");
    WriteScript(bin / "cmake", "#!/bin/sh\nexit 0\n");
    WriteScript(repo / "build" / "play" / "app" / "cardbattle",
                "#!/bin/sh\n[ \"$1\" = --screenshot ] && echo shot > \"$2\"\n");

    const std::string script = "cd '" + caller.string() + "' && bash ../repo/scripts/play.sh --screenshot shot.png";
    const auto run = testing_tools::RunProgram({"/bin/bash", "-c", script}, 30000,
                                               {{"PATH", bin.string() + ":/usr/bin:/bin"}, {"BUILD_DIR", std::nullopt}});
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(caller / "shot.png")) << "not in the caller's folder";
    EXPECT_FALSE(std::filesystem::exists(repo / "shot.png")) << "in the repository";
}

namespace {

// A copy of a script of the repository in a folder laid out like it, with cmake, the installer and what
// the script runs stood in for; the stand-ins write what they were given to files in the folder.
struct ScriptCase {
    const char* script;
    const char* program;  // the built program the script runs, relative to the repository
    const char* drivers;  // the SDL audio and video drivers it runs with, when none is set
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.script; }

class ScriptJobs : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptJobs, BuildWithTheJobsGivenAndRunTheProgramWithItsDrivers) {
    engine::testing::TempFolder dir;
    const auto repo = dir / "repo", bin = dir / "bin";
    std::filesystem::create_directories(repo / "scripts");
    const std::string script = GetParam().script;
    std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "scripts" / script,
                               repo / "scripts" / script);
    WriteScript(repo / "scripts" / "install-deps.sh", "true\n");
    WriteScript(bin / "cmake", "#!/bin/sh\necho \"$*\" >> '" + (dir / "cmake.txt").string() + "'\n");
    WriteScript(repo / GetParam().program, "#!/bin/sh\necho \"[$SDL_AUDIODRIVER $SDL_VIDEODRIVER]\" > '" +
                                               (dir / "drivers.txt").string() + "'\n");

    const auto run = testing_tools::RunProgram({"/bin/bash", (repo / "scripts" / script).string()}, 30000,
                                               {{"PATH", bin.string() + ":/usr/bin:/bin"},
                                                {"BUILD_DIR", std::nullopt},
                                                {"JOBS", "3"},
                                                {"SDL_AUDIODRIVER", std::nullopt},
                                                {"SDL_VIDEODRIVER", std::nullopt}});
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    std::ifstream calls(dir / "cmake.txt");
    int builds = 0;
    for (std::string line; std::getline(calls, line);) {
        if (line.rfind("--build", 0) != 0) continue;
        ++builds;
        EXPECT_NE(line.find(" -j 3"), std::string::npos) << line;
    }
    EXPECT_GT(builds, 0);
    std::ifstream drivers(dir / "drivers.txt");
    std::string seen;
    std::getline(drivers, seen);
    EXPECT_EQ(seen, GetParam().drivers) << "the drivers the program ran with";
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptJobs,
                         ::testing::Values(ScriptCase{"bench.sh", "build/bench/bench/bench_core",
                                                      "[dummy dummy]"},
                                           // a player hears the game in its window
                                           ScriptCase{"play.sh", "build/play/app/cardbattle", "[ ]"}),
                         [](const auto& info) {
                             std::string name = info.param.script;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
