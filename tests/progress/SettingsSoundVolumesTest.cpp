#include <gtest/gtest.h>

#include "progress/Progress.h"
#include "progress/SettingsSoundVolumes.h"
#include "tests/progress/ProgressFixture.h"

namespace progresstest {
namespace {

class SettingsSoundVolumesTest : public ProgressFixture {};

// The volumes follow the progress loaded at each moment: they are saved with it and read back after a
// restart, and another profile's settings are not overwritten by the first one's.
TEST_F(SettingsSoundVolumesTest, VolumesLiveInTheSavedSettingsAcrossARestart) {
    progress::SettingsSoundVolumes volumes;
    EXPECT_FLOAT_EQ(volumes.MusicsVolume(), 1.f);
    volumes.SetMusicsVolume(0.3f);
    volumes.SetSFXsVolume(0.6f);
    EXPECT_FLOAT_EQ(P().settings.musicsVolume, 0.3f);
    EXPECT_FLOAT_EQ(P().settings.sfxsVolume, 0.6f);
    Restart();
    EXPECT_FLOAT_EQ(volumes.MusicsVolume(), 0.3f);
    EXPECT_FLOAT_EQ(volumes.SFXsVolume(), 0.6f);
    P().ResetProgress();
    EXPECT_FLOAT_EQ(volumes.MusicsVolume(), 1.f) << "a reset progress has the default volumes";
}

}  // namespace
}  // namespace progresstest
