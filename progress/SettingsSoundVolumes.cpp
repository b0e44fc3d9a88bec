/*
 * Passes each volume straight to the settings of the current progress and keeps no copy.
 * Progress::Instance() must already return a progress when a method is called.
 */
#include "progress/SettingsSoundVolumes.h"

#include "progress/Progress.h"

namespace progress {

float SettingsSoundVolumes::MusicsVolume() const { return Progress::Instance()->settings.musicsVolume; }
float SettingsSoundVolumes::SFXsVolume() const { return Progress::Instance()->settings.sfxsVolume; }
void SettingsSoundVolumes::SetMusicsVolume(float value) { Progress::Instance()->settings.musicsVolume = value; }
void SettingsSoundVolumes::SetSFXsVolume(float value) { Progress::Instance()->settings.sfxsVolume = value; }

}  // namespace progress
