// The game's own rate-the-game message over the real lobby, drawn headless: asked for while the lobby is
// being loaded (as the review prompt asks), it shows once the lobby is built, one message however often it
// was asked; asked for on the way to another scene, it waits for the lobby; it takes every press until OK
// closes it. Pictures go to the build folder's screenshots/app.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/flow/SceneLoader.h"
#include "app/services/AppRatingMessage.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGraph.h"
#include "scenes/lobby/LobbyKit.h"
#include "framework/services/AppReviews.h"
#include "scenes/services/AppRatingMessageTemplate.h"
#include "tests/app/SceneStandIns.h"
#include "tests/scenes/LobbyFixture.h"

namespace apptest {
namespace {

using app::AppRatingMessage;
using app::SceneLoader;
using Scenes = SceneLoader::Scenes;
using Tabs = lobby::MainCategoriesController::Categories;

template <int W, int H>
class RatingMessageAt : public scenetest::LobbyFixture {
protected:
    RatingMessageAt() {
        world.AddSystem(renderer);
        SceneLoader::ResetForTests();
        scenes::AppRatingMessageTemplate::Register();
        engine::PlatformServices::SetAppRating(nullptr);  // this build's own dialog, fresh
        AppRatingMessage::ResetForTests();
        AppRatingMessage::Install();
        P().ModifyByConfigs();
        scenetest::StartLobbyServices();
    }
    ~RatingMessageAt() override {
        AppRatingMessage::ResetForTests();
        SceneLoader::ResetForTests();
    }

    // While the lobby is loaded, before its objects exist, the rating dialog is asked for `requests` times.
    void AskWhenLoaded(Scenes scene, int requests = 1) {
        _asking = SceneLoader::OnSceneLoaded().Subscribe([scene, requests](Scenes loaded) {
            if (loaded != scene) return;
            for (int i = 0; i < requests; ++i) framework::AppReviews::Show();
        });
    }
    // The messages up in the scene.
    static int Messages() {
        int count = 0;
        for (auto* root : engine::World::Current().Roots())
            count += root->name() == "AppRatingMessage" && root->activeInHierarchy() && !root->IsDestroyPending();
        return count;
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* go = driver.TryFind(path);
        engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Where an object is drawn in the window, in pixels from the bottom left (after a fresh layout).
    engine::Rect DrawnBounds(const engine::GameObject* go) {
        engine::UIGraph::Shared().Build(world);
        const engine::UIElement* e = engine::UIGraph::Shared().Find(go);
        return e ? engine::TransformedBounds(e->world, e->localRect) : engine::Rect{};
    }
    // The message whole in the window, its text drawn at a size a player can read.
    void ExpectWholeAndReadable() {
        auto* body = driver.TryFind("AppRatingMessage/Body");
        ASSERT_TRUE(body);
        const engine::Rect r = DrawnBounds(body);
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.xMax(), W);
        EXPECT_LE(r.yMax(), H);
        const float scale = r.width / 920;
        EXPECT_GE(scenes::lobbykit::BODY * scale, 16) << "the text is drawn too small to read";
    }
    void Shot(const std::string& name) {
        const auto dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "app";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer->SaveScreenshot(dir / (name + ".png")));
    }

    std::shared_ptr<engine::Renderer> renderer =
        std::make_shared<engine::Renderer>(engine::RendererOptions{true, W, H, "rating"});
    SceneStandIns standIns{{SceneLoader::GetSceneName(Scenes::Preloader)}};

private:
    engine::ScopedSubscription _asking;
};

using RatingMessage = RatingMessageAt<540, 960>;
using RatingMessageLandscape = RatingMessageAt<1600, 900>;

TEST_F(RatingMessage, AskedForWhileTheLobbyLoadsItShowsOnceTheLobbyIsBuilt) {
    world.LoadSceneNow(NO_SCENE);
    AppRatingMessage::Install();  // a second call adds nothing
    EXPECT_EQ(engine::PlatformServices::appRating().OnShowRequested().Count(), 1u);
    AskWhenLoaded(Scenes::Lobby, 2);
    SceneLoader::LoadScene(Scenes::Lobby);
    EXPECT_EQ(Messages(), 0) << "not before the lobby is built";
    RunFrames(1);
    ASSERT_EQ(world.activeScene().name, scenes::LobbyScene::SCENE);
    ASSERT_TRUE(engine::FindObjectOfType<lobby::LobbyUI>());
    EXPECT_EQ(Messages(), 1) << "two requests, one message";
    RunFrames(30);
    EXPECT_EQ(Messages(), 1);
    EXPECT_EQ(TextOf("AppRatingMessage/Body/Title"), "Rate the game");
    EXPECT_EQ(TextOf("AppRatingMessage/Body/Ok/Text"), "OK");
    ExpectWholeAndReadable();
    framework::Localizer::Change(framework::Languages::UA);
    RunFrames(1);
    EXPECT_EQ(TextOf("AppRatingMessage/Body/Title"), "Оціни гру");
    Shot("rating-message-ua-540x960");
    framework::Localizer::Change(framework::Languages::EN);
    RunFrames(1);
    Shot("rating-message-540x960");
}

TEST_F(RatingMessage, AskedForOnTheWayToAnotherSceneItWaitsForTheLobby) {
    OpenAndStart();
    AskWhenLoaded(Scenes::Preloader);
    SceneLoader::LoadScene(Scenes::Preloader);
    RunFrames(10);
    EXPECT_EQ(world.activeScene().name, SceneLoader::GetSceneName(Scenes::Preloader));
    EXPECT_EQ(Messages(), 0) << "nothing outside the lobby";
    SceneLoader::LoadScene(Scenes::Lobby);
    RunFrames(1);
    EXPECT_EQ(Messages(), 1);
    SceneLoader::LoadScene(Scenes::Lobby);
    RunFrames(1);
    EXPECT_EQ(Messages(), 0) << "one request, one message";
}

TEST_F(RatingMessage, AskedForWhileTheLobbyIsUpItShowsAtTheEndOfTheFrame) {
    OpenAndStart();
    framework::AppReviews::Show();
    RunFrames(1);
    EXPECT_EQ(Messages(), 1);
}

TEST_F(RatingMessage, ItTakesEveryPressUntilOkClosesIt) {
    OpenAndStart();
    framework::AppReviews::Show();
    RunFrames(1);
    ASSERT_EQ(Messages(), 1);
    ASSERT_EQ(MainTabs().Current(), Tabs::Battle);
    // A finger on the shop tab, under the message's shade.
    const engine::Rect tab = DrawnBounds(MainTabs().CategoriesButtons().Item(Tabs::Shop).Get()->gameObject());
    driver.Tap(engine::Vector2{tab.x + tab.width / 2, tab.y + tab.height / 2});
    RunFrames(1);
    EXPECT_EQ(MainTabs().Current(), Tabs::Battle) << "the lobby under the message was pressed";
    driver.Tap("AppRatingMessage/Body/Ok");
    RunFrames(1);
    EXPECT_EQ(Messages(), 0);
    TapMainTab(Tabs::Shop);
    EXPECT_EQ(MainTabs().Current(), Tabs::Shop);
}

TEST_F(RatingMessageLandscape, ItFitsAWideWindow) {
    OpenAndStart();
    framework::AppReviews::Show();
    RunFrames(2);
    ASSERT_EQ(Messages(), 1);
    ExpectWholeAndReadable();
    Shot("rating-message-1600x900");
}

}  // namespace
}  // namespace apptest
