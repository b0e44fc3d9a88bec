// The cost of starting the game: the whole process, from its start to the end of the lobby's first frame,
// headless, for a returning player (the first battle played) against the local game services on loopback.
// A headless run is on the manual clock, so the splash's designed pauses (2.2 s of game time between and
// after its steps) pass in frames instead of waiting: what is measured is the work, not the pauses.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "progress/Progress.h"
#include "tests/engine/platform/GameServicesProcess.h"
#include "tests/tools/RunProgram.h"

namespace {

std::string GamePath() { return std::string(GAME_BINARY_DIR) + "/app/cardbattle"; }

// A player whose first battle is behind them, saved in a data folder of its own.
std::filesystem::path ReturningPlayer() {
    const auto folder = std::filesystem::temp_directory_path() / ("bench_startup_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::World world(std::make_unique<engine::ManualClock>());
    engine::DataFolder::SetOverride(folder);
    progress::Progress::Forget();
    auto& p = *progress::Progress::Instance();
    p.ModifyByConfigs();
    for (auto& pattern : p.tutorial.patterns) pattern.isCompleted = true;
    p.game.isFirstRun = false;
    p.Save();
    progress::Progress::Forget();
    engine::SettingsStore::CloseDefault();
    engine::DataFolder::SetOverride({});
    return folder;
}

void StartUpToTheLobby(benchmark::State& state) {
    if (!std::filesystem::exists(GamePath())) {
        state.SkipWithError("the game is not built");
        return;
    }
    engine::testing::GameServicesProcess services;
    const auto folder = ReturningPlayer();
    const std::map<std::string, std::optional<std::string>> environment = {
        {"GAME_DATA_DIR", folder.string()},
        {"GAME_ASSETS_DIR", std::string(GAME_SOURCE_DIR) + "/assets"},
        {"GAME_SERVICES_URL", services.Base()},
        {"SDL_AUDIODRIVER", "dummy"}};
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const auto run = testing_tools::RunProgram({GamePath(), "--headless", "--until-scene", "Lobby"}, 60000, environment);
        const auto end = std::chrono::steady_clock::now();
        if (!run.exited || run.status != 0) {
            state.SkipWithError(("the game did not reach the lobby: " + run.errors.substr(0, 400)).c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StartUpToTheLobby)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
