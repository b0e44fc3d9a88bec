/*
 * Keeps the channels' volumes and a replaceable store in step. Init reads the store and sets the
 * channels; from then on a volume change travels from the channel's event through the OnChanged
 * hooks to outside listeners and back into the store.
 */
#include "framework/sound/SoundManager.h"

#include "framework/utils/CustomExtensions.h"

namespace framework {
namespace {
class MemoryVolumes final : public ISoundVolumes {
public:
    float MusicsVolume() const override { return _musics; }
    float SFXsVolume() const override { return _sfxs; }
    void SetMusicsVolume(float value) override { _musics = value; }
    void SetSFXsVolume(float value) override { _sfxs = value; }

private:
    float _musics = 1;
    float _sfxs = 1;
};

std::shared_ptr<ISoundVolumes>& VolumesSlot() {
    static std::shared_ptr<ISoundVolumes> volumes = std::make_shared<MemoryVolumes>();
    return volumes;
}
}  // namespace

const std::vector<Musics>& SoundManager::battleMusics() {
    static const std::vector<Musics> list{Musics::Battle_1, Musics::Battle_2, Musics::Battle_3, Musics::Battle_4};
    return list;
}

// Swaps the store only: the channels keep their present levels until Init runs again and applies
// the new values.
void SoundManager::SetVolumes(std::shared_ptr<ISoundVolumes> volumes) {
    VolumesSlot() = volumes ? std::move(volumes) : std::make_shared<MemoryVolumes>();
}

ISoundVolumes& SoundManager::Volumes() { return *VolumesSlot(); }

void SoundManager::Init() {
    // The subscriptions come first, so the volumes set below already pass through the hooks. A
    // repeated Init skips this part but applies the stored volumes again.
    AbstractSoundManager::Init();
    auto& volumes = Volumes();
    const float musics = volumes.MusicsVolume();
    const float sfxs = volumes.SFXsVolume();
    SetMusicsVolume(musics);
    SetSFXsVolume(sfxs);
}

void SoundManager::PlayRandomBattleMusic(bool loop) { PlayMusic(CustomExtensions::Random(battleMusics()), loop); }

void SoundManager::OnChangedMusicVolume(float value) {
    // Listeners are told before the store is written.
    AbstractSoundManager::OnChangedMusicVolume(value);
    Volumes().SetMusicsVolume(value);
}

void SoundManager::OnChangedSFXsVolume(float value) {
    AbstractSoundManager::OnChangedSFXsVolume(value);
    Volumes().SetSFXsVolume(value);
}

}  // namespace framework
