// One label per language drawn headless from the shipped text table, saved as a screenshot to look at
// (Hindi must come out shaped: conjuncts joined, vowel signs in place).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGraph.h"
#include "framework/localization/Localizer.h"

using namespace engine;
using framework::Languages;
using framework::Localizer;

TEST(LocalizedLabelsScreenshot, OneLabelPerLanguage) {
    // Init reads the table from this root, so the root has to be set first.
    Resources::SetRoot(std::string(GAME_SOURCE_DIR) + "/assets");
    // A second Init throws, so whatever an earlier test loaded is dropped before this one loads
    // the table.
    Localizer::Reset();
    Localizer::Init();
    World world;
    std::shared_ptr<Renderer> renderer;
    try {
        renderer = std::make_shared<Renderer>(RendererOptions{true, 540, 960, "languages", {0.07f, 0.08f, 0.11f, 1}});
    } catch (const RenderError& e) {
        GTEST_SKIP() << "no renderer: " << e.what();
    }
    world.AddSystem(renderer);
    auto* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    std::vector<std::pair<Languages, Text*>> labels;
    // Steps of 320 put the five labels at 640, 320, 0, -320 and -640, evenly about the anchor.
    float y = 640;
    for (auto language : Enum<Languages>::Values()) {
        // Creating the object with a RectTransform is what makes the static_cast below valid.
        auto* go = GameObject::CreateWith<RectTransform>(Enum<Languages>::Name(language), canvas);
        auto* rect = static_cast<RectTransform*>(go->transform());
        rect->SetAnchoredPosition({0, y});
        rect->SetSizeDelta({1000, 200});
        auto* text = go->AddComponent<Text>();
        text->SetFontSize(72);
        text->SetAlignment(TextAnchor::MiddleCenter);
        labels.emplace_back(language, text);
        y -= 320;
    }
    // The localizer has one current language at a time, so each label takes its finished string
    // while its own language is set. The string is plain text and later changes leave it alone.
    for (auto& [language, text] : labels) {
        Localizer::Change(language);
        text->SetText(Enum<Languages>::Name(language) + ": " + Localizer::Localize("DAMAGE") + " · " +
                      Localizer::Localize("VICTORY"));
    }
    // The labels get drawn in this frame, so it has to come after the texts are set and before the
    // screenshot is saved.
    world.RunFrame();
    const auto file = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "localized-labels.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(renderer->graphicsDrawn(), 0);
    // The UI graph, the screen and the localizer are shared by the whole process, so they are
    // cleared for the tests that run after this one.
    UIGraph::Shared().Clear();
    Screen::Reset();
    Localizer::Reset();
}
