// balance-runner [--seed S] [--battles N] [--only tiers|steps]
// Plays N seeded battles of each measure on the battle core alone and prints the figures: every hero's and
// every spell card's win rate at equal tiers (Hard against Hard, mirrored decks), and the stand-in player's
// win rate against each difficulty with its standard error. The assets come from $GAME_ASSETS_DIR or the "assets" folder.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "ai/runner/BalanceMeasures.h"

namespace {

int Usage() {
    std::cerr << "usage: balance-runner [--seed S] [--battles N] [--only tiers|steps]\n";
    return 2;
}

bool ParseNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
    long long seed = 1;
    long long battles = 1000;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        if (arg == "--seed") {
            if (!ParseNumber(argv[++i], seed) || seed < 0 || seed > 0xFFFFFFFFll) return Usage();
        } else if (arg == "--battles") {
            if (!ParseNumber(argv[++i], battles) || battles < 1 || battles > 100000000ll) return Usage();
        } else if (arg == "--only") {
            only = argv[++i];
            if (only != "tiers" && only != "steps") return Usage();
        } else {
            return Usage();
        }
    }
    const auto runSeed = static_cast<std::uint32_t>(seed);
    const int count = static_cast<int>(battles);
    std::cout << "seed " << runSeed << ", " << count << " battles per measure\n";
    const auto start = std::chrono::steady_clock::now();
    int played = 0;
    bool failed = false;
    if (only != "steps") {
        const auto equal = ai::BalanceMeasures::RunEqualTiers(runSeed, count);
        std::cout << ai::BalanceMeasures::Report(equal) << std::flush;
        played += equal.tally.battles;
        failed = failed || equal.tally.errors > 0;
    }
    if (only != "tiers") {
        const auto steps = ai::BalanceMeasures::RunSteps(runSeed, count);
        std::cout << ai::BalanceMeasures::Report(steps) << std::flush;
        for (const auto& step : steps) {
            played += step.tally.battles;
            failed = failed || step.tally.errors > 0;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << played << " battles in " << seconds << " s (" << (seconds > 0 ? played / seconds : 0)
              << " per second)\n";
    return failed ? 1 : 0;
}
