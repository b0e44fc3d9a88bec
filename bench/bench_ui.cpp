// Frame cost of the UI toolkit on a screen of 2,000 UI objects, headless: layout (canvas scaler,
// layout groups, a fitted scroll list), the UI graph with its drawing order, and pointer raycasts.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGraph.h"

using namespace engine;

namespace {
// The cast is unchecked, so it holds only for objects created with a RectTransform, as Make does.
RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// A null parent makes a root object, as for the canvas; `size` goes in as the size delta, which
// layout may later override.
GameObject* Make(const std::string& name, GameObject* parent, Vector2 size) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->SetSizeDelta(size);
    return go;
}

// 200 rows of 10 objects: row, icon, label, button, caption, badge and four pips.
int BuildScreen() {
    World::BuildScope scope;
    int count = 0;
    auto* canvas = Make("Canvas", nullptr, {0, 0});
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<GraphicRaycaster>();
    auto* view = Make("Scroll View", canvas, {1000, 1800});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    auto* content = Make("Content", view, {0, 0});
    // Both anchors lie on the view's top edge, spanning its full width; with the pivot at top
    // centre, the content keeps its top in place and grows downwards as the fitter changes its
    // height.
    RT(content)->SetAnchors({0, 1}, {1, 1});
    RT(content)->SetPivot({0.5f, 1});
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->SetSpacing(8);
    list->SetChildControlWidth(true);
    list->SetChildForceExpandWidth(true);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(RT(content));
    // The canvas, the view and the content; with 200 rows of 10 the function returns 2003.
    count += 3;
    for (int r = 0; r < 200; ++r) {
        auto* row = Make("Row" + std::to_string(r), content, {100, 120});
        row->AddComponent<Image>();
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->SetSpacing(10);
        h->SetChildAlignment(TextAnchor::MiddleLeft);
        Make("Icon", row, {100, 100})->AddComponent<Image>();
        Make("Label", row, {400, 100})
            ->AddComponent<Text>()
            ->SetText("<b>Knight</b> <color=#ffcc00>lv.3</color>");
        auto* button = Make("Button", row, {200, 100});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        auto* caption = Make("Caption", button, {200, 100});
        caption->AddComponent<Text>()->SetText("Upgrade");
        auto* badge = Make("Badge", row, {60, 60});
        badge->AddComponent<Image>();
        // The four pips are children of the badge and turn with it, so the scene also holds rects
        // that are not aligned to the screen axes.
        RT(badge)->SetLocalRotation(15);
        for (int p = 0; p < 4; ++p) Make("Pip", badge, {10, 10})->AddComponent<Image>();
        count += 10;
    }
    return count;
}

// Owns the world that both benchmarks run on. Resolution and input are static state, so they are
// set before the screen is built and the first frame runs.
struct UiScene {
    World world;
    std::shared_ptr<EventSystem> events = std::make_shared<EventSystem>();
    int objects = 0;
    UiScene() {
        Screen::SetResolution(1080, 1920);
        Input::Reset();
        world.AddSystem(events);
        objects = BuildScreen();
        // One frame runs before any timing, which keeps the first pass over the new objects out of
        // the measured loops.
        world.RunFrame();
    }
    // The graph is shared and outlives this scene. The destructor body runs before the members are
    // destroyed, so the graph is emptied while the world still exists.
    ~UiScene() { UIGraph::Shared().Clear(); }
};
}  // namespace

// Layout, graph and drawing order, and five raycasts: what a frame costs before drawing.
static void BM_UIFrame_LayoutRaycastDrawList(benchmark::State& state) {
    UiScene scene;
    auto& graph = UIGraph::Shared();
    const Vector2 points[5] = {{540, 960}, {100, 1800}, {900, 300}, {540, 100}, {300, 1200}};
    for (auto _ : state) {
        // Rebuilt on each pass; the raycasts and the drawing order below read this result.
        graph.Build(scene.world);
        for (auto p : points) benchmark::DoNotOptimize(graph.Raycast(p));
        benchmark::DoNotOptimize(graph.drawOrder().size());
    }
    state.counters["objects"] = scene.objects;
    state.counters["graphics"] = static_cast<double>(graph.drawOrder().size());
}
BENCHMARK(BM_UIFrame_LayoutRaycastDrawList)->Unit(benchmark::kMicrosecond);

// A whole world frame while a finger drags the list (input, layout, raycast, pointer events).
static void BM_UIFrame_WholeFrameWhileDragging(benchmark::State& state) {
    UiScene scene;
    // The touch begins once and never ends, so each later Moved event with finger 0 continues the
    // same drag.
    Input::QueueTouch(0, TouchPhase::Began, {540, 960});
    scene.world.RunFrame();
    float y = 960;
    for (auto _ : state) {
        // The finger climbs 7 units a frame and jumps back to 300 once past 1700, staying on the
        // 1920-high screen: from 960 it reaches 1702 after 106 steps, and the next is 300.
        y = y > 1700 ? 300 : y + 7;
        Input::QueueTouch(0, TouchPhase::Moved, {540, y});
        scene.world.RunFrame();
    }
    state.counters["objects"] = scene.objects;
}
BENCHMARK(BM_UIFrame_WholeFrameWhileDragging)->Unit(benchmark::kMicrosecond);
