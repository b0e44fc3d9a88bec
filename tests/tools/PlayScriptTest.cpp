// scripts/play.sh as a player runs it from a folder of their own: a copy of the script in a folder laid out
// like the repository, with the installing and building stood in for, and a stand-in game that writes the
// file its --screenshot names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
