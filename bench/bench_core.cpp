// Costs of the engine core: per-frame dispatch to many behaviours, resuming many coroutines, and making and
// destroying copies of a template under scenes of different sizes.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
struct Ticker : Behaviour {
    int n = 0;
    void Update() override { benchmark::DoNotOptimize(++n); }
};

Coroutine EveryFrame(int& n) {
    while (true) {
        co_await NextFrame();
        ++n;
    }
}

Coroutine Sleeper() { co_await WaitForSeconds(1e9f); }

struct Host : Behaviour {};
}  // namespace

// 10,000 active behaviours: the time of one frame divided by the Update calls it makes.
static void BM_UpdateDispatch(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("T")->AddComponent<Ticker>();
    world.RunFrame();
    for (auto _ : state) world.RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10,000 coroutines resumed every frame, beside 10,000 that wait and are only checked.
static void BM_CoroutineResume(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    int resumes = 0;
    for (int i = 0; i < count; ++i) host->StartCoroutine(EveryFrame(resumes));
    for (int i = 0; i < count; ++i) host->StartCoroutine(Sleeper());
    world.RunFrame();
    for (auto _ : state) world.RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoroutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

namespace {
struct Part : Behaviour {};  // a behaviour with no per-frame work, like most of a canvas

// A canvas of `objects` objects: panels of 100 items, each item with a behaviour; and the hand the cards go to.
GameObject* BuildCanvas(int objects) {
    auto* canvas = GameObject::Create("Canvas");
    GameObject* panel = nullptr;
    for (int made = 1; made < objects; ++made) {
        if ((made - 1) % 100 == 0) panel = GameObject::Create("Panel", canvas);
        else GameObject::Create("Item", panel)->AddComponent<Part>();
    }
    return GameObject::Create("Hand", canvas);
}

// A card of 10 objects, each with a behaviour: the root, 3 groups of 2 parts.
void RegisterCard() {
    World::RegisterTemplate("Bench.Card", [](GameObject* parent) {
        auto* card = GameObject::Create("Card", parent);
        card->AddComponent<Part>();
        for (int g = 0; g < 3; ++g) {
            auto* group = GameObject::Create("Group", card);
            group->AddComponent<Part>();
            for (int p = 0; p < 2; ++p) GameObject::Create("Part", group)->AddComponent<Part>();
        }
        return card;
    });
}
}  // namespace

// 1,000 cards instantiated and destroyed (and the frame that destroys them) under a canvas of 100 or of
// 10,000 objects: the cost should follow the objects made, not the scene.
static void BM_InstantiateAndDestroy(benchmark::State& state) {
    World world;
    RegisterCard();
    auto* hand = BuildCanvas(static_cast<int>(state.range(0)));
    world.RunFrame();
    constexpr int kCards = 1000;
    for (auto _ : state) {
        for (int i = 0; i < kCards; ++i) Destroy(world.Instantiate("Bench.Card", hand));
        world.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_InstantiateAndDestroy)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
