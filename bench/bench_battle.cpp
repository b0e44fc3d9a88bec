// The frame cost of the battle scene, headless: the scene against the computer with three cards of each
// team on the battle area, logic and layout (the event system builds the UI each frame), no drawing.
#include <benchmark/benchmark.h>

#include "bench/BattleScene.h"

namespace {

void BM_BattleSceneFrame(benchmark::State& state) {
    bench::BattleScene battle;
    if (battle.CardsOnArea() != 6) state.SkipWithError("the area does not hold six cards");
    for (auto _ : state) battle.world.RunFrame();
}
BENCHMARK(BM_BattleSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
