#pragma once
// The resource object "SoundManager": an object with the manager, a music channel and an effects channel
// (each an audio source with its SoundSystem), and the clip of every Musics and SFXs value loaded from
// Sounds/Musics/<name> and Sounds/SFXs/<name>. Registered once by start-up before the first use of
// SoundManager::Instance().
namespace framework {

class SoundManagerTemplate {
public:
    static void Register();
};

}  // namespace framework
