// The review prompt after battles, on the real battle against the computer (whose own statistics count the
// battle after the prompt's service has heard its end): which won battles prompt, and that the prompt comes
// once, at the next lobby load and not at the preloader before it, with the save's flag set first.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/flow/SceneLoader.h"
#include "app/services/AppReviewsHandler.h"
#include "battle/level/LevelController.h"
#include "engine/platform/IAppRatingDialog.h"
#include "engine/platform/PlatformServices.h"
#include "tests/app/SceneStandIns.h"
#include "tests/scenes/SceneBattleFixture.h"

namespace apptest {
namespace {

using app::AppReviewsHandler;
using app::SceneLoader;
using Scenes = SceneLoader::Scenes;

// The platform's dialog, writing down each time it is asked to show: the scene last asked for, and
// whether the save's flag was set by then.
class RecordingRatingDialog final : public engine::IAppRatingDialog {
public:
    explicit RecordingRatingDialog(std::vector<std::string>& shown) : _shown(shown) {}
    void Show() override {
        _shown.push_back(SceneLoader::GetSceneName(SceneLoader::Current()) +
                         (progress::Progress::Instance()->game.isShowedAppReview ? ", flag set" : ", flag clear"));
    }

private:
    std::vector<std::string>& _shown;
};

class ReviewPrompt : public scenetest::SceneBattleFixture {
protected:
    ReviewPrompt() {
        SceneLoader::ResetForTests();
        AppReviewsHandler::ResetForTests();
        engine::PlatformServices::SetAppRating(std::make_unique<RecordingRatingDialog>(shown));
        SetUpPlayer({data::Cards::Dionl, data::Cards::Regutis, data::Cards::Auloka, data::Cards::Dionl});
    }
    ~ReviewPrompt() override {
        AppReviewsHandler::ResetForTests();
        SceneLoader::ResetForTests();
        engine::PlatformServices::SetAppRating(nullptr);
    }

    static void SetPlayed(int wins, int looses) {
        P().player.statistics.defaultBattleLevel.wins = wins;
        P().player.statistics.defaultBattleLevel.looses = looses;
    }
    // A battle against the computer, reached through the scene loader, ended at once.
    void PlayABattle(bool won) {
        SceneLoader::LoadScene(Scenes::BattleAI);
        world.RunFrame();
        auto* level = world.FindObjectOfType<battle::LevelController>();
        ASSERT_TRUE(level);
        won ? level->Victory() : level->Defeat();
        world.RunFrame();
    }
    // Back to the lobby through the preloader, as the battle's result does; what was shown on the way (none
    // of it at the preloader).
    std::vector<std::string> BackToTheLobby() {
        shown.clear();
        SceneLoader::LoadSceneWithPreloader(Scenes::Lobby);
        world.RunFrame();
        EXPECT_EQ(shown, std::vector<std::string>{}) << "nothing at the preloader";
        SceneLoader::LoadScene(SceneLoader::PreloaderTargetSceneLoad());
        world.RunFrame();
        return shown;
    }

    engine::LogCapture log;
    SceneStandIns standIns{{SceneLoader::GetSceneName(Scenes::Lobby), SceneLoader::GetSceneName(Scenes::Preloader)}};
    std::vector<std::string> shown;
};

struct Case {
    const char* name;
    int wins, looses;  // played before the battle
    bool flagSet;      // the prompt was shown to this save already
    bool running;
    bool won;
    bool prompts;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ReviewPromptCases : public ReviewPrompt, public ::testing::WithParamInterface<Case> {};

TEST_P(ReviewPromptCases, AfterOneBattle) {
    const Case& c = GetParam();
    SetPlayed(c.wins, c.looses);
    P().game.isShowedAppReview = c.flagSet;
    if (c.running) AppReviewsHandler::Run();
    EXPECT_EQ(AppReviewsHandler::IsRunning(), c.running);
    PlayABattle(c.won);
    EXPECT_EQ(P().player.statistics.defaultBattleLevel.Played(), c.wins + c.looses + 1) << "the battle was counted";
    EXPECT_EQ(BackToTheLobby(), c.prompts ? std::vector<std::string>{"Lobby, flag set"} : std::vector<std::string>{});
    EXPECT_EQ(P().game.isShowedAppReview, c.flagSet || c.prompts);
}

INSTANTIATE_TEST_SUITE_P(
    Battles, ReviewPromptCases,
    ::testing::Values(Case{"TwentyPlayedThenAWin", 15, 5, false, true, true, false},
                      Case{"TwentyOnePlayedThenAWin", 16, 5, false, true, true, true},
                      Case{"ALossWithManyPlayed", 40, 10, false, true, false, false},
                      Case{"AlreadyShownToThisSave", 40, 10, true, true, true, false},
                      Case{"NotRunning", 40, 10, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReviewPrompt, OnceShownNeverAgain) {
    SetPlayed(30, 10);
    AppReviewsHandler::Run();
    PlayABattle(true);
    EXPECT_EQ(BackToTheLobby(), std::vector<std::string>{"Lobby, flag set"});
    SceneLoader::LoadScene(Scenes::Lobby);
    world.RunFrame();
    PlayABattle(true);
    EXPECT_EQ(BackToTheLobby(), std::vector<std::string>{}) << "no second prompt";
}

TEST_F(ReviewPrompt, TwoQualifyingWinsBeforeTheLobbyPromptOnce) {
    SetPlayed(30, 10);
    AppReviewsHandler::Run();
    PlayABattle(true);
    PlayABattle(true);
    EXPECT_EQ(SceneLoader::OnSceneLoaded().Count(), 1u) << "one prompt waits for the lobby";
    EXPECT_EQ(BackToTheLobby(), std::vector<std::string>{"Lobby, flag set"});
    EXPECT_EQ(SceneLoader::OnSceneLoaded().Count(), 0u);
    EXPECT_EQ(BackToTheLobby(), std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
