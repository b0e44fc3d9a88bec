#pragma once
// Where the sound manager keeps the two volumes: the saved settings of the player's progress, plugged in
// by start-up (the progress lives above the framework). Until then the volumes live in memory.
namespace framework {

class ISoundVolumes {
public:
    virtual ~ISoundVolumes() = default;
    virtual float MusicsVolume() const = 0;
    virtual float SFXsVolume() const = 0;
    virtual void SetMusicsVolume(float value) = 0;
    virtual void SetSFXsVolume(float value) = 0;
};

}  // namespace framework
