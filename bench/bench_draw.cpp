// Cost of a whole headless frame with drawing (software renderer) of the toolkit scene of the tests
// (tests/engine/ui/ToolkitDemo): layout, pointer events, the draw list and the pixels, at two phone sizes.
// "Still" pauses game time (nothing moves, as on a menu waiting for a tap); "Animated" lets the scene's
// radial timer and spinning badge change every frame (near the end of the draw list); "Redrawn" also
// changes the backdrop, the first graphic, every frame, so that the whole list is drawn each time.
// "Battle" draws the battle against the computer as the game builds it, six cards on the battle area and
// the first turn running (its timer counting, the game's time advancing every frame), headless;
// "BattleShake" also shakes a card on the area every frame, so that the board changes; "Window" draws the
// shaking battle into a game window and shows each frame (skipped without a display; under Xvfb:
// `xvfb-run -a -s "-screen 0 1200x2000x24" build/bench/bench/bench_draw --benchmark_filter=Window`).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/engine/ui/ToolkitDemo.h"
#include "bench/BattleScene.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGraph.h"

using namespace engine;

namespace {
struct DrawScene {
    World world{std::make_unique<ManualClock>()};
    std::shared_ptr<Renderer> renderer;
    DrawScene(int width, int height) {
        Input::Reset();
        renderer = std::make_shared<Renderer>(RendererOptions{true, width, height, "bench"});
        world.AddSystem(std::make_shared<EventSystem>());
        world.AddSystem(renderer);
        engine::testing::ToolkitDemo::Register();
        world.LoadSceneNow(engine::testing::ToolkitDemo::SCENE);
        world.RunFrames(3);  // fonts, layouts and textures are made on the first frames
    }
    ~DrawScene() { UIGraph::Shared().Clear(); }
};

enum class Motion { Still, Animated, Redrawn };

// Graphics of the last frame, frames drawn per frame run, and graphics drawn one by one (not from the kept
// layer) per frame run.
void Count(benchmark::State& state, const Renderer& renderer, std::int64_t drawn, std::int64_t painted) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["graphics"] = renderer.graphicsDrawn();
    state.counters["drawn"] = static_cast<double>(renderer.framesDrawn() - drawn) / frames;
    state.counters["painted"] = static_cast<double>(renderer.graphicsPainted() - painted) / frames;
}

void Frames(benchmark::State& state, Motion motion) {
    DrawScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Time::SetTimeScale(motion == Motion::Still ? 0.0 : 1.0);
    Image* backdrop = GameObject::Find("Canvas/Background")->GetComponent<Image>();
    scene.world.RunFrame();
    const auto drawn = scene.renderer->framesDrawn();
    const auto painted = scene.renderer->graphicsPainted();
    int frame = 0;
    for (auto _ : state) {
        if (motion == Motion::Redrawn) backdrop->SetColor({0.09f, 0.1f, (++frame % 2) ? 0.15f : 0.16f, 1});
        scene.world.RunFrame();
    }
    Time::SetTimeScale(1.0);
    Count(state, *scene.renderer, drawn, painted);
}

// The battle's frames headless or in a window; `shake` shakes a card on the area every frame (as a card
// hit or dragged moves), so that the board changes.
void BattleFrames(benchmark::State& state, bool shake, bool window) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    std::shared_ptr<GameWindow> gameWindow;
    std::shared_ptr<Renderer> renderer;
    std::vector<std::shared_ptr<FrameSystem>> systems;
    Input::Reset();
    if (window) {
        try {
            gameWindow = std::make_shared<GameWindow>(WindowOptions{width, height, "bench"});
            const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
            if (driver == "dummy" || driver == "offscreen") throw RenderError("no display to show a window on");
        } catch (const RenderError& e) {
            state.SkipWithError(e.what());
            return;
        }
        renderer = std::make_shared<Renderer>(gameWindow);
        systems = {gameWindow, renderer};
    } else {
        renderer = std::make_shared<Renderer>(RendererOptions{true, width, height, "bench"});
        systems = {renderer};
    }
    bench::BattleScene battle(systems);
    if (battle.CardsOnArea() != 6) state.SkipWithError("the area does not hold six cards");
    const auto drawn = renderer->framesDrawn();
    const auto painted = renderer->graphicsPainted();
    Transform* shaken = battle.level->BattleCardsManager().GetCards().front()->transform();
    int frame = 0;
    for (auto _ : state) {
        if (shake) shaken->SetLocalRotation((++frame % 2) ? 3.f : -3.f);
        battle.world.RunFrame();
    }
    Count(state, *renderer, drawn, painted);
}
}  // namespace

static void BM_DrawFrame_Still(benchmark::State& state) { Frames(state, Motion::Still); }
BENCHMARK(BM_DrawFrame_Still)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

static void BM_DrawFrame_Animated(benchmark::State& state) { Frames(state, Motion::Animated); }
BENCHMARK(BM_DrawFrame_Animated)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

static void BM_DrawFrame_Redrawn(benchmark::State& state) { Frames(state, Motion::Redrawn); }
BENCHMARK(BM_DrawFrame_Redrawn)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

static void BM_DrawFrame_Battle(benchmark::State& state) { BattleFrames(state, false, false); }
BENCHMARK(BM_DrawFrame_Battle)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

static void BM_DrawFrame_BattleShake(benchmark::State& state) { BattleFrames(state, true, false); }
BENCHMARK(BM_DrawFrame_BattleShake)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

static void BM_DrawFrame_Window(benchmark::State& state) { BattleFrames(state, true, true); }
BENCHMARK(BM_DrawFrame_Window)->Args({1080, 1920})->Unit(benchmark::kMicrosecond);
