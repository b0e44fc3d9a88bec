#pragma once
// The lobby scene built by its scene builder and drawn headless into a window of the test's size, as the game
// runs it (its services started on a manual server clock), with the checks of what is drawn: the graphics
// that lie outside the window and the texts drawn cut. Pictures go to the build folder's screenshots/lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"
#include "app/startup/Splash.h"
#include "economy/chests/ChestsHandler.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/offers/PremiumShopHandler.h"
#include "economy/offers/TemporaryOffersHandler.h"
#include "economy/offers/VipHandler.h"
#include "economy/timed/DailyBonusHandler.h"
#include "economy/timed/EnergyRestoring.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGraph.h"
#include "framework/input/FingersGestures.h"
#include "framework/localization/Localizer.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "lobby/hub/LobbyUI.h"
#include "progress/Progress.h"
#include "progress/models/RewardCards.h"
#include "scenes/lobby/LobbyScene.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/scenes/LobbyServices.h"

namespace scenetest {

class LobbyScreens : public economytest::EconomyFixture {
protected:
    LobbyScreens(int width, int height)
        : renderer(std::make_shared<engine::Renderer>(engine::RendererOptions{true, width, height, "lobby"})),
          _width(static_cast<float>(width)),
          _height(static_cast<float>(height)) {}

    void SetUp() override {
        EconomyFixture::SetUp();
        world.AddSystem(std::make_shared<engine::EventSystem>());
        world.AddSystem(renderer);
        framework::SoundManagerTemplate::Register();
        // The texts as the start-up brings them up, with the hook that keeps the chosen language saved.
        framework::Localizer::Reset();
        app::Splash::InitLocalizer();
        framework::Localizer::Change(framework::Languages::EN);
        scenes::LobbyScene::Register();
        P().ModifyByConfigs();
    }
    void TearDown() override {
        economy::ChestsHandler::Stop();
        economy::EnergyRestoring::Stop();
        economy::VipHandler::Stop();
        economy::PremiumShopHandler::Stop();
        economy::DailyBonusHandler::Stop();
        economy::FortuneWheelHandler::Stop();
        economy::DailyMissionsHandler::Stop();
        economy::TemporaryOffersHandler::Stop();
        ai::ComplexitySystem::Stop();
        ai::MMRSystem::Stop();
        framework::FingersGestures::Stop();
        progress::RewardCards::SetRewardCardSetUp({});
        app::Splash::ResetForTests();
        framework::Localizer::Change(framework::Languages::EN);
        EconomyFixture::TearDown();
    }

    // The lobby as the game opens it, a second after its start.
    lobby::LobbyUI& Open() {
        StartLobbyServices();
        world.LoadSceneNow(scenes::LobbyScene::SCENE);
        RunSeconds(1);
        auto* ui = world.FindObjectOfType<lobby::LobbyUI>();
        if (!ui) throw std::logic_error("the lobby scene has no LobbyUI");
        return *ui;
    }

    void Shot(const std::string& name) {
        const auto dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "lobby";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer->SaveScreenshot(dir / (name + ".png")));
    }

    // Where an object is drawn in the window, in pixels from the bottom left (after a fresh layout).
    static engine::Rect DrawnBounds(const engine::GameObject* go) {
        const engine::UIElement* e = engine::UIGraph::Shared().Find(go);
        return e ? engine::TransformedBounds(e->world, e->localRect) : engine::Rect{};
    }
    // Every drawn graphic under the object, by path, that lies partly outside the window ("" for none).
    std::string OutsideTheWindow(const engine::GameObject* root) {
        std::string text;
        for (const std::string& path : GraphicsOutsideTheWindow(root)) text += (text.empty() ? "" : ", ") + path;
        return text;
    }
    // Every text under the object, by path, that is drawn cut (lines or words left out) or spilling out of
    // its rectangle ("" for none). The texts as last drawn.
    std::string TextsCut(const engine::GameObject* root) {
        using namespace engine;
        renderer->DrawFrame(true);
        UIGraph::Shared().Build(world);
        const auto& graph = UIGraph::Shared();
        const int top = graph.IndexOf(root);
        if (top < 0) return "the root is not drawn";
        auto letters = [](const std::string& text) {
            std::string out;
            for (char c : text)
                if (c != ' ' && c != '\n') out += c;
            return out;
        };
        constexpr float SLACK = 2;  // pixels of the outline
        std::string cut;
        for (int i : graph.drawOrder()) {
            if (!graph.IsDescendant(i, top)) continue;
            const UIElement& e = graph.elements()[static_cast<std::size_t>(i)];
            const auto* text = dynamic_cast<const Text*>(e.graphic);
            if (!text || text->text().empty() || e.alpha <= 0) continue;
            const auto* layout = renderer->textPainter().LayoutOf(*text);
            std::string drawn;
            float left = 0, right = 0;
            if (layout)
                for (const auto& piece : layout->pieces) {
                    drawn += piece.text;
                    left = std::min(left, piece.x);
                    right = std::max(right, piece.x + static_cast<float>(piece.w));
                }
            const float width = e.localRect.width * e.world.ScaleY();
            if (letters(drawn) != letters(RichText::Strip(text->text())) || left < -SLACK || right > width + SLACK)
                cut += (cut.empty() ? "" : ", ") + e.rect->gameObject()->Path() + " \"" + text->text() + "\"";
        }
        return cut;
    }
    std::vector<std::string> GraphicsOutsideTheWindow(const engine::GameObject* root) {
        using namespace engine;
        UIGraph::Shared().Build(world);
        const auto& graph = UIGraph::Shared();
        const int top = graph.IndexOf(root);
        std::vector<std::string> out;
        if (top < 0) return {"the root is not drawn"};
        constexpr float SLACK = 1;  // rounding of the scale
        for (int i : graph.drawOrder()) {
            if (!graph.IsDescendant(i, top)) continue;
            const UIElement& e = graph.elements()[static_cast<std::size_t>(i)];
            const Rect r = e.clipped ? e.clip : TransformedBounds(e.world, e.localRect);
            if (r.width <= 0 || r.height <= 0 || e.alpha <= 0 || e.graphic->color().a <= 0) continue;
            if (r.x < -SLACK || r.y < -SLACK || r.xMax() > _width + SLACK || r.yMax() > _height + SLACK)
                out.push_back(e.rect->gameObject()->Path());
        }
        return out;
    }

    std::shared_ptr<engine::Renderer> renderer;

private:
    float _width, _height;
};

}  // namespace scenetest
