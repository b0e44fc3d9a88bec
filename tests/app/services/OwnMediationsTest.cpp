// The cross-promotion overlay over the real lobby: the battle's slot shows it, it survives scene loads, its
// countdown runs from 5 to 0 on the unscaled clock while the game's time is stopped and then lets the close
// button be pressed, Play hands the app's store link to the link opener, and the rating shows its tenth
// with the stars filled to it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "app/services/OwnMediations/OwnMediationCore.h"
#include "app/services/OwnMediations/RatingUI.h"
#include "battle/level/BattleServices.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "scenes/services/CustomMediationsTemplate.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenes/LobbyFixture.h"

namespace apptest {
namespace {

namespace om = app::OwnMediations;

class Overlay : public scenetest::LobbyFixture {
protected:
    Overlay() {
        scenes::CustomMediationsTemplate::Register();
        // The window is taller than it is wide, to go with the Vertical view that VIEW names and
        // both helpers below search in.
        engine::Screen::SetResolution(1080, 1920);
    }
    // These settings are static and outlive the fixture. One test ends with the time scale at 0
    // and another with the opener set to its own script, so without this later tests in the same
    // program would inherit them.
    ~Overlay() override {
        engine::Time::SetTimeScale(1);
        engine::Application::SetLinkOpener("xdg-open");
        engine::Screen::Reset();
    }
    static constexpr const char* VIEW = "CustomMediations/Vertical";
    std::string Text(const std::string& path) { return driver.ReadText(std::string(VIEW) + "/Body/" + path); }
    // Tells only that the object is found, not that a finger can reach it; the close button's
    // check needs IsActiveAndVisible for that.
    bool Shown(const std::string& path) { return driver.TryFind(std::string(VIEW) + "/Body/" + path) != nullptr; }
};

TEST_F(Overlay, TheBattlesSlotShowsItOverTheLobbyAndItStaysOverSceneLoads) {
    OpenAndStart();
    battle::BattleServices::showRandomMediation();
    // Kept across the scene load below, so that comparing it with a second Instance() shows the
    // overlay was not built anew.
    om::OwnMediationCore* overlay = om::OwnMediationCore::Instance();
    EXPECT_TRUE(overlay->IsShowed());
    EXPECT_TRUE(Shown("Details/Title"));
    world.LoadSceneNow(NO_SCENE);
    RunFrames(1);
    EXPECT_EQ(om::OwnMediationCore::Instance(), overlay) << "one overlay for the run";
    EXPECT_TRUE(overlay->IsShowed());
}

TEST_F(Overlay, TheCountdownRunsFiveToZeroWithTheGameStoppedThenCloseHidesIt) {
    OpenAndStart();
    om::OwnMediationCore* overlay = om::OwnMediationCore::Instance();
    EXPECT_FALSE(overlay->IsShowed()) << "made hidden";
    // Stopped before the overlay is shown, so a countdown on scaled time would stay at "5" and the
    // list below would hold one entry.
    engine::Time::SetTimeScale(0);
    overlay->ShowMediation(om::Mediations::Tarvelo);
    std::vector<std::string> seconds;
    // The loop normally ends when the countdown disappears; the cap of 180 frames keeps a stuck
    // one from hanging the test. The first reading is taken before any frame runs.
    for (int frame = 0; frame < 30 * 6 && Shown("TimerToClose"); ++frame) {
        const std::string left = Text("TimerToClose/TimeLeft");
        // Noted only when the text changes, so many frames of "5" give one entry, while a skipped
        // or repeated number would still break the exact list expected below.
        if (seconds.empty() || seconds.back() != left) seconds.push_back(left);
        // The close button is under the countdown, out of a finger's reach.
        if (frame == 30) {
            EXPECT_FALSE(driver.IsActiveAndVisible(std::string(VIEW) + "/Body/Close"));
        }
        RunFrames(1);
    }
    EXPECT_EQ(seconds, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_FALSE(Shown("TimerToClose"));
    EXPECT_TRUE(overlay->IsShowed());
    driver.Tap(std::string(VIEW) + "/Body/Close");
    RunFrames(1);
    EXPECT_FALSE(overlay->IsShowed());
    EXPECT_FALSE(driver.TryFind(VIEW));
    // The next showing starts a fresh countdown.
    overlay->ShowMediation(om::Mediations::Lumbrook);
    RunFrames(1);
    EXPECT_EQ(Text("TimerToClose/TimeLeft"), "5");
}

TEST_F(Overlay, PlayHandsTheAppsStoreLinkToTheLinkOpener) {
    engine::testing::TempFolder dir;
    const auto script = dir / "opener.sh";
    const auto record = dir / "opened.txt";
    // The script writes to a .tmp file and renames it, so the record appears only when complete.
    // The stream is a temporary, closed at the end of this statement, because a script still open
    // for writing may refuse to run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > " << record.string() << ".tmp && mv " << record.string()
                          << ".tmp " << record.string() << "\n";
    ::chmod(script.c_str(), 0755);
    engine::Application::SetLinkOpener(script.string());
    OpenAndStart();
    om::OwnMediationCore::Instance()->ShowMediation(om::Mediations::Lumbrook);
    RunFrames(2);
    driver.Tap(std::string(VIEW) + "/Body/Details/Play");
    // The script is a separate process that the game clock does not drive, so this waits in real
    // time, at most 500 × 10 ms = 5 s. If no record appears, the text read is empty and the
    // comparison fails.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "https://play.example.com/store/apps/lumbrook");
}

TEST_F(Overlay, TheRatingShowsItsTenthAndFillsTheStarsToIt) {
    // The stars follow the rounded tenth, not the raw rating: 4.75 shows "4.8", so four stars are
    // full and the fifth is filled to 4.8 − 4 = 0.8, not 0.75.
    const struct {
        float rating;
        const char* shown;
        std::vector<float> stars;
    } cases[] = {
        {3.25f, "3.2", {1, 1, 1, 0.2f, 0}},  // a half goes to the even tenth
        {4.3f, "4.3", {1, 1, 1, 1, 0.3f}},
        {4.75f, "4.8", {1, 1, 1, 1, 0.8f}},
        {5, "5.0", {1, 1, 1, 1, 1}},
        {0, "0.0", {0, 0, 0, 0, 0}},
    };
    OpenAndStart();
    om::OwnMediationCore* overlay = om::OwnMediationCore::Instance();
    overlay->ShowMediation(om::Mediations::Lumbrook);
    // One component takes all the cases in turn, so the last one, 0 after 5, also proves that full
    // stars are emptied again.
    auto* rating = driver.Find(std::string(VIEW) + "/Body/Details/Rating")->GetComponent<om::RatingUI>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rating);
        rating->SetData(c.rating);
        EXPECT_EQ(Text("Details/Rating/Current"), c.shown);
        std::vector<float> stars;
        const engine::Transform* row = rating->transform();
        // The row also holds the Current text, so children without a "Filled" part are skipped;
        // the stars are collected in child order.
        for (int i = 0; i < row->childCount(); ++i)
            if (const engine::Transform* filled = row->GetChild(i)->Find("Filled"))
                stars.push_back(filled->gameObject()->GetComponent<engine::Image>()->fillAmount());
        // Must stop the test on a mismatch, since the loop below indexes both lists by the first
        // one's size.
        ASSERT_EQ(stars.size(), c.stars.size());
        for (std::size_t i = 0; i < stars.size(); ++i) EXPECT_NEAR(stars[i], c.stars[i], 1e-5) << "star " << i;
    }
}

}  // namespace
}  // namespace apptest
