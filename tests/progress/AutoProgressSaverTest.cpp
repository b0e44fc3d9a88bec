// The auto-saver on the manual clock (frames of 20 ms): which frames' changes reach the store file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/progress/ProgressFixture.h"

using namespace progress;
using progresstest::ProgressFixture;

namespace {

class AutoProgressSaverTest : public ProgressFixture {
protected:
    // The coins the store file holds, or -1.
    int StoredCoins() {
        const auto text = Stored("1_game");
        if (!text) return -1;
        const auto at = text->find("<coins>");
        return at == std::string::npos ? -1 : std::stoi(text->substr(at + 7));
    }
    // Runs `frames` frames, changing the coins to the frame's number before each; the frames whose change
    // was saved by the end of the frame.
    std::vector<int> SavedFrames(int frames) {
        std::vector<int> saved;
        for (int f = 0; f < frames; ++f) {
            ++frame;
            P().game.coins = frame;
            world.RunFrame();
            if (StoredCoins() == frame) saved.push_back(frame);
        }
        return saved;
    }
    int frame = 0;
};

TEST_F(AutoProgressSaverTest, SavesAtOnceAndThenEvery100Milliseconds) {
    EXPECT_FALSE(AutoProgressSaver::IsRunning());
    P().game.coins = 0;
    AutoProgressSaver::Run();
    EXPECT_TRUE(AutoProgressSaver::IsRunning());
    EXPECT_EQ(StoredCoins(), 0);
    EXPECT_EQ(SavedFrames(15), (std::vector<int>{5, 10, 15}));

    // A second Run is refused and the rhythm stays.
    try {
        AutoProgressSaver::Run();
        ADD_FAILURE() << "a second Run was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "AutoProgressSaver IsRunning == true");
    }
    EXPECT_EQ(SavedFrames(10), (std::vector<int>{20, 25}));
}

TEST_F(AutoProgressSaverTest, StopEndsTheLoopAndRunStartsOneNewLoop) {
    AutoProgressSaver::Stop();  // before any Run
    EXPECT_FALSE(AutoProgressSaver::IsRunning());

    AutoProgressSaver::Run();
    SavedFrames(2);
    AutoProgressSaver::Stop();
    EXPECT_FALSE(AutoProgressSaver::IsRunning());
    EXPECT_EQ(SavedFrames(10), std::vector<int>{});

    AutoProgressSaver::Run();  // at frame 12: saves its frame at once, then every 5 frames
    EXPECT_EQ(StoredCoins(), 12);
    EXPECT_EQ(SavedFrames(10), (std::vector<int>{17, 22}));
}

TEST_F(AutoProgressSaverTest, AFailedSaveIsLoggedAndTheNextOneComesOnTime) {
    AutoProgressSaver::Run();
    EXPECT_EQ(SavedFrames(5), std::vector<int>{5});

    // The data folder goes away for a while: the saves of frames 10 and 15 fail.
    std::ofstream(folder / "blocked") << "a file, not a folder";
    engine::DataFolder::SetOverride(folder / "blocked" / "data");
    for (int f = 0; f < 10; ++f) {
        P().game.coins = ++frame;
        world.RunFrame();
    }
    EXPECT_TRUE(log.ContainsError("AutoProgressSaver: the progress could not be saved"));
    EXPECT_TRUE(AutoProgressSaver::IsRunning());

    engine::DataFolder::SetOverride(folder.path());
    EXPECT_EQ(SavedFrames(10), (std::vector<int>{20, 25}));
}

}  // namespace
