// The two waiting scenes drawn headless at a phone's, a tall portrait and a landscape window: the portrait
// column is whole and in the middle, what the player must read or press is on screen and visible, and every
// text is there in each of the five languages. Pictures of each go to the build folder's screenshots/flow.
#include <filesystem>
#include <string>
#include <vector>

#include "app/flow/FindingOpponent.h"
#include "app/flow/Preloader.h"
#include "engine/automation/UIDriver.h"
#include "engine/core/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/UIGraph.h"
#include "framework/localization/Languages.h"
#include "framework/ui/BaseModal.h"
#include "tests/app/flow/WaitingSceneFixture.h"

namespace flowtest {
namespace {

using namespace engine;

template <int W, int H>
class WaitingScenesAt : public WaitingSceneFixture {
protected:
    WaitingScenesAt() { world.AddSystem(renderer); }
    ~WaitingScenesAt() override { framework::Localizer::Change(framework::Languages::EN); }

    // Where an object is drawn, in pixels from the bottom left.
    static Rect DrawnBounds(const GameObject* go) {
        UIGraph::Shared().Build(World::Current());
        const UIElement* e = UIGraph::Shared().Find(go);
        return e ? TransformedBounds(e->world, e->localRect) : Rect{};
    }
    // Each object can be seen and lies inside the window; every text below it is in the language chosen.
    void ExpectShown(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            EXPECT_TRUE(driver.IsActiveAndVisible(path)) << path << ": " << driver.WhyNotVisible(path);
            const Rect r = DrawnBounds(driver.Find(path));
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.xMax() <= W + 1 && r.yMax() <= H + 1)
                << path << " leaves the window";
        }
    }
    // The portrait column at the phone's proportions, as tall as the window allows, in the middle.
    void ExpectColumn(const std::string& root) {
        const Rect c = DrawnBounds(driver.Find(root + "/Column"));
        const float scale = std::min(W / 1080.f, H / 1920.f);
        EXPECT_NEAR(c.width, 1080 * scale, 1);
        EXPECT_NEAR(c.height, H, 1);
        EXPECT_NEAR(c.center().x, W / 2.f, 1);
        const Rect b = DrawnBounds(driver.Find(root + "/Background"));
        EXPECT_TRUE(b.x <= 0 && b.y <= 0 && b.xMax() >= W && b.yMax() >= H)
            << "the picture covers the window";
    }
    // The text of the object in every language: the table's, never empty, never a missing key.
    void ExpectInEveryLanguage(const std::string& path, const std::string& key) {
        for (const auto language : Enum<framework::Languages>::Values()) {
            framework::Localizer::Change(language);
            world.RunFrame();
            EXPECT_EQ(driver.ReadText(path), framework::Localizer::Localize(key))
                << Enum<framework::Languages>::Name(language);
            EXPECT_NE(driver.ReadText(path), "")
                << key << " in " << Enum<framework::Languages>::Name(language);
        }
        framework::Localizer::Change(framework::Languages::EN);
        EXPECT_FALSE(log.Contains("Undefinded key")) << key;
    }
    void Shot(const std::string& name) {
        const auto dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "flow";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer->SaveScreenshot(
            dir / (name + "-" + std::to_string(W) + "x" + std::to_string(H) + ".png")));
    }

    void CheckPreloader() {
        Open<app::Preloader>(Scenes::Preloader);
        RunSeconds(1);
        ExpectColumn("PreloaderUI");
        ExpectShown(
            {"PreloaderUI/Column/Emblem", "PreloaderUI/Column/Spinner", "PreloaderUI/Column/TxtLoading"});
        ExpectInEveryLanguage("PreloaderUI/Column/TxtLoading", "LOADING");
        Shot("preloader");
    }

    void CheckFindingOpponent() {
        auto& finding = Open<app::FindingOpponent>(Scenes::FindingOpponent);
        finding.SetRangeSecondFinding({600, 600});
        RunSeconds(7);
        ExpectColumn("FindingOpponentUI");
        ExpectShown({"FindingOpponentUI/Column/Title", "FindingOpponentUI/Column/Orbit/Player0",
                     "FindingOpponentUI/Column/Orbit/Player4", "FindingOpponentUI/Column/Emblem",
                     "FindingOpponentUI/Column/Time/TxtTimeFinding", "FindingOpponentUI/Column/BtnCancel"});
        EXPECT_EQ(driver.ReadText("FindingOpponentUI/Column/Time/TxtTimeFinding"), "00:07");
        ExpectInEveryLanguage("FindingOpponentUI/Column/Title/Txt", "FINDING OPPONENT");
        ExpectInEveryLanguage("FindingOpponentUI/Column/BtnCancel", "CANCEL");
        Shot("finding-opponent");

        web->script[PROBE_URL] = testing_web::Fail(HttpResult::ConnectionError, 1);
        ASSERT_TRUE(driver.WaitForVisible("FindingOpponentUI/ModalNoInternet/Body", 1));
        // Its texts are there on the first frame it shows.
        EXPECT_EQ(driver.ReadText("FindingOpponentUI/ModalNoInternet/Body/TitleBand/Title"),
                  "Connection lost");
        EXPECT_EQ(driver.ReadText("FindingOpponentUI/ModalNoInternet/Body/TxtNoInternet"),
                  "No internet connection");
        EXPECT_EQ(driver.ReadText("FindingOpponentUI/ModalNoInternet/Body/TxtReturning"),
                  "Returning to the lobby…");
        ExpectShown({"FindingOpponentUI/ModalNoInternet/Body/TxtNoInternet",
                     "FindingOpponentUI/ModalNoInternet/Body/TxtReturning"});
        Shot("finding-opponent-no-internet");
        ExpectInEveryLanguage("FindingOpponentUI/ModalNoInternet/Body/TitleBand/Title", "CONNECTION LOST");
        ExpectInEveryLanguage("FindingOpponentUI/ModalNoInternet/Body/TxtNoInternet", "NO_INTERNET");
    }

    std::shared_ptr<Renderer> renderer = std::make_shared<Renderer>(RendererOptions{true, W, H, "flow"});
    UIDriver driver{world, renderer.get()};
};

using WaitingScenesPhone = WaitingScenesAt<540, 960>;
using WaitingScenesPortrait = WaitingScenesAt<1080, 1920>;
using WaitingScenesLandscape = WaitingScenesAt<1920, 1080>;

TEST_F(WaitingScenesPhone, PreloaderIsWholeAndReadable) { CheckPreloader(); }
TEST_F(WaitingScenesPortrait, PreloaderIsWholeAndReadable) { CheckPreloader(); }
TEST_F(WaitingScenesLandscape, PreloaderIsWholeAndReadable) { CheckPreloader(); }
TEST_F(WaitingScenesPhone, FindingOpponentIsWholeAndReadable) { CheckFindingOpponent(); }
TEST_F(WaitingScenesPortrait, FindingOpponentIsWholeAndReadable) { CheckFindingOpponent(); }
TEST_F(WaitingScenesLandscape, FindingOpponentIsWholeAndReadable) { CheckFindingOpponent(); }

}  // namespace
}  // namespace flowtest
