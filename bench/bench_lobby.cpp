// The lobby as the game builds it (scenes/), headless on the manual clock at 60 frames a second, on a fresh
// saved progress with the background services running: the cost of loading the scene up to the end of its
// start (onStarted), of one drawn frame of the Battle page once the start has settled, and of rebuilding the
// card collection of all 15 heroes with its selection (the first card selected and its info drawn).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "framework/localization/Localizer.h"
#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "data/enums/Cards.h"
#include "lobby/hub/LobbyController.h"
#include "lobby/hub/LobbyUI.h"
#include "progress/Progress.h"
#include "scenes/lobby/LobbyScene.h"
#include "tests/scenes/LobbyServices.h"

namespace {

class LobbyBench {
public:
    LobbyBench(int width, int height) : world(std::make_unique<engine::ManualClock>(1.0 / 60)) {
        folder = std::filesystem::temp_directory_path() / ("bench_lobby_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        engine::DataFolder::SetOverride(folder);
        progress::Progress::Forget();
        framework::ServerClock::Set(std::make_shared<framework::ManualServerClock>(framework::DateTime(2026, 3, 2, 10, 0, 0)));
        framework::SoundManagerTemplate::Register();
        if (!framework::Localizer::IsInited()) framework::Localizer::Init();
        scenes::LobbyScene::Register();
        world.AddSystem(std::make_shared<engine::EventSystem>());
        renderer = std::make_shared<engine::Renderer>(engine::RendererOptions{true, width, height, "bench"});
        world.AddSystem(renderer);
        progress::Progress::Instance()->ModifyByConfigs();
        scenetest::StartLobbyServices();
    }
    // Every hero of the catalogue in the collection.
    static void OwnEveryHero() {
        auto& cards = progress::Progress::Instance()->cards;
        for (const data::Cards type : engine::Enum<data::Cards>::Values())
            if (!cards.FindBy(type)) cards.Create().type = type;
    }
    ~LobbyBench() {
        scenetest::StopLobbyServices();
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
        std::filesystem::remove_all(folder);
        framework::ServerClock::Reset();
    }

    // Loads the lobby and runs frames until its start has ended; false when it never ends.
    bool Load() {
        world.LoadSceneNow(scenes::LobbyScene::SCENE);
        bool started = false;
        auto subscription = engine::FindObjectOfType<lobby::LobbyController>()->OnStarted().Subscribe([&] { started = true; });
        for (int frame = 0; frame < 10 && !started; ++frame) world.RunFrame();
        subscription.Remove();
        return started;
    }

    std::filesystem::path folder;
    engine::World world;
    std::shared_ptr<engine::Renderer> renderer;
};

void BM_LobbyLoadToStarted(benchmark::State& state) {
    LobbyBench lobby(1080, 1920);
    for (auto _ : state)
        if (!lobby.Load()) state.SkipWithError("the lobby never raised onStarted");
}

void BM_LobbyFrame_Battle(benchmark::State& state) {
    LobbyBench lobby(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!lobby.Load()) state.SkipWithError("the lobby never raised onStarted");
    lobby.world.RunSeconds(3);  // the music's fade, the chest flight and the tab's switch are over
    for (auto _ : state) lobby.world.RunFrame();
}

void BM_CollectionRebuild_15Heroes(benchmark::State& state) {
    LobbyBench lobby(1080, 1920);
    LobbyBench::OwnEveryHero();
    if (!lobby.Load()) state.SkipWithError("the lobby never raised onStarted");
    auto& ui = *engine::FindObjectOfType<lobby::LobbyUI>();
    ui.MainCategoriesController().SimulateClick(lobby::MainCategories::Cards);
    lobby.world.RunSeconds(1);
    if (ui.CardsInventory().Items().size() != 15) state.SkipWithError("the collection does not show 15 heroes");
    for (auto _ : state) {
        ui.CardsTypesCategoriesController().SimulateClick(lobby::CardsTypesCategories::Heroes);
        state.PauseTiming();
        lobby.world.RunFrame();  // the old tiles go at the end of the frame
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_CollectionRebuild_15Heroes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LobbyLoadToStarted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LobbyFrame_Battle)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMicrosecond);
