// Frame cost of the engine core: per-frame dispatch to many behaviours, and resuming many coroutines.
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
