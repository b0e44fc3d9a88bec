#pragma once
// The game's sound manager over Musics and SFXs: made from the resource object "SoundManager" (see
// SoundManagerTemplate), kept across scenes, and keeping the two volumes in the saved settings.
//
//   SoundManager::Instance()->PlayMusic(Musics::Lobby, true);
//   SoundManager::Instance()->PlayOneShotSFX(SFXs::ClickButton);
#include <memory>
#include <vector>

#include "framework/sound/AbstractSoundManager.h"
#include "framework/sound/ISoundVolumes.h"
#include "framework/sound/Musics.h"
#include "framework/sound/SFXs.h"

namespace framework {

class SoundManager final : public AbstractSoundManager<SoundManager, Musics, SFXs> {
public:
    static const std::vector<Musics>& battleMusics();

    // Where the volumes are kept; start-up plugs the saved settings in. An empty pointer goes back to memory.
    static void SetVolumes(std::shared_ptr<ISoundVolumes> volumes);
    static ISoundVolumes& Volumes();

    // Ties the channels to the manager (once) and applies the saved volumes.
    void Init() override;
    // One of the four battle tracks, drawn uniformly.
    void PlayRandomBattleMusic(bool loop = true);

protected:
    void OnChangedMusicVolume(float value) override;
    void OnChangedSFXsVolume(float value) override;
};

}  // namespace framework
