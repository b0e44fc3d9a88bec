// Cost of a whole headless frame with drawing (software renderer) of the toolkit scene the game opens
// (app/ToolkitDemo): layout, pointer events, the draw list and the pixels, at two phone sizes.
// "Still" pauses game time (nothing moves, as on a menu waiting for a tap); "Animated" lets the scene's
// radial timer and spinning badge change every frame (near the end of the draw list); "Redrawn" also
// changes the backdrop, the first graphic, every frame, so that the whole list is drawn each time.
#include <benchmark/benchmark.h>

#include "app/ToolkitDemo.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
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
        app::ToolkitDemo::Register();
        world.LoadSceneNow(app::ToolkitDemo::SCENE);
        world.RunFrames(3);  // fonts, layouts and textures are made on the first frames
    }
    ~DrawScene() { UIGraph::Shared().Clear(); }
};

enum class Motion { Still, Animated, Redrawn };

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
    const auto frames = static_cast<double>(state.iterations());
    state.counters["graphics"] = scene.renderer->graphicsDrawn();
    // Frames drawn per frame run, and graphics drawn one by one (not from the kept layer) per frame.
    state.counters["drawn"] = static_cast<double>(scene.renderer->framesDrawn() - drawn) / frames;
    state.counters["painted"] = static_cast<double>(scene.renderer->graphicsPainted() - painted) / frames;
}
}  // namespace

static void BM_DrawFrame_Still(benchmark::State& state) { Frames(state, Motion::Still); }
BENCHMARK(BM_DrawFrame_Still)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

static void BM_DrawFrame_Animated(benchmark::State& state) { Frames(state, Motion::Animated); }
BENCHMARK(BM_DrawFrame_Animated)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

static void BM_DrawFrame_Redrawn(benchmark::State& state) { Frames(state, Motion::Redrawn); }
BENCHMARK(BM_DrawFrame_Redrawn)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);
