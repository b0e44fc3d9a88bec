#pragma once
// The sound manager's volumes kept in the player's saved settings: each read and write goes to the settings
// of the progress loaded at that moment, so a reload or another profile is followed.
//
//   framework::SoundManager::SetVolumes(std::make_shared<progress::SettingsSoundVolumes>());
#include "framework/sound/ISoundVolumes.h"

namespace progress {

class SettingsSoundVolumes final : public framework::ISoundVolumes {
public:
    float MusicsVolume() const override;
    float SFXsVolume() const override;
    void SetMusicsVolume(float value) override;
    void SetSFXsVolume(float value) override;
};

}  // namespace progress
