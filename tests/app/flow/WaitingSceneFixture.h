#pragma once
// The waiting scenes as the game builds them, run headless on a manual clock of 32 frames a second (so
// whole and half seconds fall on frames exactly), with the probe on scripted answers (connected unless a
// test says otherwise) and empty stand-ins for the scenes they lead to. Every scene switch asked of the
// scene loader is noted with the game time it was asked at.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/flow/SceneLoader.h"
#include "battle/level/Logger.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/EventSystem.h"
#include "framework/localization/Localizer.h"
#include "framework/services/InternetConectionChecker.h"
#include "scenes/flow/WaitingScenes.h"
#include "tests/framework/services/ScriptedWebRequests.h"

namespace flowtest {

using Scenes = app::SceneLoader::Scenes;

class WaitingSceneFixture : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 32;
    static constexpr const char* PROBE_URL = "http://127.0.0.1:9/probe";

    WaitingSceneFixture() : world(std::make_unique<engine::ManualClock>(FRAME_SECONDS)) {
        world.AddSystem(std::make_shared<engine::EventSystem>());
        if (!framework::Localizer::IsInited()) framework::Localizer::Init();
        framework::Localizer::Change(framework::Languages::EN);
        app::SceneLoader::ResetForTests();
        battle::Logger::ResetForTests();
        framework::InternetConectionChecker::SetURL(PROBE_URL);
        web.emplace();
        web->script[PROBE_URL] = testing_web::Answer("OK");
        scenes::WaitingScenes::Register();
        for (Scenes scene : {Scenes::Lobby, Scenes::BattleAI}) StandIn(app::SceneLoader::GetSceneName(scene));
        StandIn(ELSEWHERE);
        (void)app::SceneLoader::OnSceneLoading().Subscribe([this](Scenes scene) {
            loads.push_back({scene, engine::Time::time()});
        });
    }
    ~WaitingSceneFixture() override {
        engine::Time::SetTimeScale(1);
        engine::Random::ResetSource();
        app::SceneLoader::ResetForTests();
        battle::Logger::ResetForTests();
        framework::InternetConectionChecker::SetURL({});
        // The real builders come back for the suites that run after this one in the same program.
        for (auto& [name, builder] : replaced) {
            if (builder) engine::SceneRegistry::Register(name, *builder);
        }
    }

    // A scene outside the flow, to leave a waiting scene for.
    static constexpr const char* ELSEWHERE = "FlowTest/Elsewhere";

    struct Load {
        Scenes scene;
        double time;
    };
    std::vector<Scenes> Loaded() const {
        std::vector<Scenes> out;
        for (const Load& l : loads) out.push_back(l.scene);
        return out;
    }

    // Builds the scene now; its behaviours start on the next frame.
    template <class TBehaviour>
    TBehaviour& Open(Scenes scene) {
        world.LoadSceneNow(app::SceneLoader::GetSceneName(scene));
        auto* behaviour = world.FindObjectOfType<TBehaviour>();
        if (!behaviour) throw std::logic_error("the scene has no such behaviour");
        return *behaviour;
    }
    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds / FRAME_SECONDS + 0.5);
        world.RunFrames(frames);
    }

    engine::LogCapture log;
    engine::World world;
    std::optional<testing_web::ScriptedWebRequests> web;
    std::vector<Load> loads;

private:
    void StandIn(const std::string& name) {
        const engine::SceneBuilder* builder = engine::SceneRegistry::Find(name);
        replaced[name] = builder ? std::optional<engine::SceneBuilder>(*builder) : std::nullopt;
        engine::SceneRegistry::Register(name, [] {});
    }
    std::map<std::string, std::optional<engine::SceneBuilder>> replaced;
};

}  // namespace flowtest
