#pragma once
// A world on the manual clock with the player's data folder in a fresh temporary folder, so that the
// progress is saved to and loaded from a real settings store of its own. The progress object, the store and
// the auto-saver are forgotten after each test.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "progress/AutoProgressSaver.h"
#include "progress/Progress.h"
#include "tests/data/DataSetsFixture.h"
#include "tests/engine/platform/TempFolder.h"

namespace progresstest {

class ProgressFixture : public datatest::DataSetsFixture {
protected:
    static constexpr double FRAME_SECONDS = 0.02;

    ProgressFixture() : world(std::make_unique<engine::ManualClock>(FRAME_SECONDS)) {}
    void SetUp() override {
        DataSetsFixture::SetUp();
        engine::DataFolder::SetOverride(folder.path());
        progress::Progress::Forget();
    }
    void TearDown() override {
        progress::AutoProgressSaver::Stop();
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
        DataSetsFixture::TearDown();
    }

    static progress::Progress& P() { return *progress::Progress::Instance(); }
    static engine::SettingsStore& Store() { return engine::SettingsStore::Default(); }
    // Ends the run's progress object (it saves on the way out) and closes the store, so that the next
    // Instance loads anew from the file.
    void Restart() {
        engine::Destroy(P().gameObject());
        world.RunFrame();
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
    }
    // The committed text of a key, read from the file by a store of its own.
    std::optional<std::string> Stored(const std::string& key) {
        engine::SettingsStore reader(folder / engine::SettingsStore::DEFAULT_FILE_NAME);
        return reader.TryGetString(key);
    }

    engine::LogCapture log;
    engine::testing::TempFolder folder;
    engine::World world;
};

}  // namespace progresstest
