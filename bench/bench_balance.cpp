// Whole battles per second on one core: Hard against Hard, a random deck of four heroes and two spell cards
// against its mirror, the tier walking through the whole range, on the battle core alone.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ai/runner/BalanceMeasures.h"
#include "ai/runner/BattleRunner.h"

namespace {

void BM_WholeBattle(benchmark::State& state) {
    int index = 0;
    int failed = 0;
    for (auto _ : state) {
        const int tier = ai::BalanceMeasures::EqualTier(index);
        const auto outcome = ai::BattleRunner::Run(ai::BalanceMeasures::BattleSeed(1, 0, index),
                                                   [tier] { return ai::BalanceMeasures::EqualTierSides(tier); },
                                                   ai::BalanceMeasures::Measured());
        if (outcome.end == ai::BattleRunner::End::Error) ++failed;
        benchmark::DoNotOptimize(outcome.endedTurns);
        ++index;
    }
    if (failed > 0) state.SkipWithError("a battle ended with an error");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
