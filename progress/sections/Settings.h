#pragma once
// The player's settings: music and effects volumes and the language of the texts.
#include "engine/core/Record.h"
#include "framework/localization/Languages.h"

namespace progress {

class Settings {
public:
    float musicsVolume = 1.0f;
    float sfxsVolume = 1.0f;
    framework::Languages language = framework::Languages::EN;

    ENGINE_FIELDS(musicsVolume, sfxsVolume, language)
};

}  // namespace progress
