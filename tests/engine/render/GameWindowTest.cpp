// The game window under SDL's dummy video driver (no display needed): it feeds Input and Screen, turns
// the window's events into the application's focus, pause and quit, and a renderer drawing into it
// presents a still scene once, and again when something changes or the window shows anew.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraph.h"

using namespace engine;

namespace {
class GameWindowTest : public ::testing::Test {
protected:
    GameWindowTest() {
        // SDL reads this hint when its video subsystem starts, so it has to be set before the
        // window is made.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        Input::Reset();
        window = std::make_shared<GameWindow>(WindowOptions{360, 640, "test"});
        world.AddSystem(std::make_shared<EventSystem>());
        world.AddSystem(window);
        // Built on the window instead of on RendererOptions, so it is not headless and takes its
        // size, 360 x 640, from the window.
        renderer = std::make_shared<Renderer>(window);
        world.AddSystem(renderer);
        auto* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        auto* go = GameObject::CreateWith<RectTransform>("Box", canvas);
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({400, 400});
        box = go->AddComponent<Image>();
    }
    ~GameWindowTest() override {
        // Clears the process-wide state before the members are destroyed, so the next test finds
        // no canvas, screen size or held mouse button from this one.
        UIGraph::Shared().Clear();
        Screen::Reset();
        Input::Reset();
    }
    // SDL copies the event into its queue, so the local may go out of scope. Nothing happens until
    // the next RunFrame takes it from there.
    static void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }

    World world;
    std::shared_ptr<GameWindow> window;
    std::shared_ptr<Renderer> renderer;
    Image* box = nullptr;
};
}  // namespace

TEST_F(GameWindowTest, TheWindowTellsScreenItsSizeAndFeedsTheMouseToInput) {
    world.RunFrame();
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Screen::height(), 640);
    EXPECT_FALSE(renderer->headless());
    EXPECT_EQ(renderer->width(), 360);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 100;
    e.button.y = 40;  // from the top
    SDL_PushEvent(&e);
    world.RunFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    // SDL counts y from the top and Input from the bottom: 640 - 40 = 600.
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 600}));

    // The resize goes through the renderer, yet Screen must report it after the next frame, so it
    // has to reach the window as well.
    renderer->Resize(300, 500);
    world.RunFrame();
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 500);
}

TEST_F(GameWindowTest, WindowEventsReachTheApplication) {
    std::vector<std::string> seen;
    // The handlers write into seen by reference; the subscriptions are declared after it and so
    // are destroyed before it.
    ScopedSubscription focus = world.OnApplicationFocus() += [&](bool on) { seen.push_back(on ? "focus" : "unfocus"); };
    ScopedSubscription pause = world.OnApplicationPause() += [&](bool on) { seen.push_back(on ? "pause" : "resume"); };
    // All four events wait in the queue for a single frame, which must report them in the order
    // they were pushed.
    for (auto id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                    SDL_WINDOWEVENT_FOCUS_GAINED})
        PushWindowEvent(id);
    world.RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));
    EXPECT_FALSE(world.QuitRequested());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    world.RunFrame();
    EXPECT_TRUE(world.QuitRequested());
}

TEST_F(GameWindowTest, AStillSceneIsPresentedOnceAndAgainWhenItChangesOrTheWindowShowsAnew) {
    world.RunFrames(5);
    EXPECT_EQ(renderer->framesPresented(), 1);
    box->SetColor({1, 0, 0, 1});
    world.RunFrames(5);
    EXPECT_EQ(renderer->framesPresented(), 2);
    // Nothing in the scene changes here; the exposed event alone must bring one more present, and
    // the other four frames none.
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    world.RunFrames(5);
    EXPECT_EQ(renderer->framesPresented(), 3);
    const auto file = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "window.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    // The counts run on through the test: first frame, colour change, exposure, and now the
    // screenshot, which draws and presents even though the scene is still.
    EXPECT_EQ(renderer->framesPresented(), 4);
    EXPECT_EQ(renderer->framesDrawn(), 4);
    const auto px = renderer->ReadPixels();
    // Row 320, column 180 is the middle of the 360 x 640 window, where the box lies. The mask
    // drops alpha and leaves pure red.
    EXPECT_EQ(px[static_cast<std::size_t>(320 * 360 + 180)] & 0xFFFFFFu, 0xFF0000u);
}
