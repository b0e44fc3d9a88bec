#pragma once
// A world on the manual clock with the player's data folder in a fresh temporary folder, so that the
// progress is saved to and loaded from a real settings store of its own. The progress object, the store and
// the auto-saver are forgotten after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "progress/AutoProgressSaver.h"
#include "progress/Progress.h"
#include "tests/engine/platform/TempFolder.h"

namespace progresstest {

class ProgressFixture : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 0.02;

    ProgressFixture() : world(std::make_unique<engine::ManualClock>(FRAME_SECONDS)) {}
    void SetUp() override {
        engine::DataFolder::SetOverride(folder.path());
        progress::Progress::Forget();
    }
    void TearDown() override {
        progress::AutoProgressSaver::Stop();
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
    }

    static progress::Progress& P() { return *progress::Progress::Instance(); }
    static engine::SettingsStore& Store() { return engine::SettingsStore::Default(); }
    // Ends the run's progress object (it saves on the way out) so that the next Instance loads anew.
    void Restart() {
        engine::Destroy(P().gameObject());
        world.RunFrame();
        progress::Progress::Forget();
    }

    engine::LogCapture log;
    engine::testing::TempFolder folder;
    engine::World world;
};

}  // namespace progresstest
