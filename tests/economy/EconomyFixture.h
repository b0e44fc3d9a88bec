#pragma once
// A world for the economy's services: the manual clock at frames of 0.02 s, a ManualServerClock installed as
// the server clock, the game's own data sets, and a fresh saved progress in a temporary data folder. The
// progress, the store, the data sets and the server clock are forgotten after each test; a service's test
// stops its service in TearDown.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"
#include "progress/AutoProgressSaver.h"
#include "progress/Progress.h"
#include "tests/engine/platform/TempFolder.h"

namespace economytest {

class EconomyFixture : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 0.02;

    EconomyFixture()
        : serverClock(std::make_shared<framework::ManualServerClock>(framework::DateTime(2026, 3, 2, 10, 0, 0))),
          world(std::make_unique<engine::ManualClock>(FRAME_SECONDS)) {}
    void SetUp() override {
        engine::DataFolder::SetOverride(folder.path());
        progress::Progress::Forget();
        framework::ServerClock::Set(serverClock);
    }
    void TearDown() override {
        progress::AutoProgressSaver::Stop();
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
        framework::ServerClock::Reset();
    }

    static progress::Progress& P() { return *progress::Progress::Instance(); }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.RunFrame();
    }
    // Moves the server clock and the game clock on together, one frame at a time.
    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds / FRAME_SECONDS + 0.5);
        for (int i = 0; i < frames; ++i) {
            serverClock->Advance(framework::TimeSpan::FromMilliseconds(FRAME_SECONDS * 1000));
            world.RunFrame();
        }
    }

    engine::LogCapture log;
    engine::testing::TempFolder folder;
    std::shared_ptr<framework::ManualServerClock> serverClock;
    engine::World world;
};

}  // namespace economytest
