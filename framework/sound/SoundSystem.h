#pragma once
// One sound channel: an audio source played at volume x fade multiplier, with smooth fades of the
// multiplier. The sound manager has two, one for music and one for effects.
//
// A fade sets the multiplier from the game time elapsed over its duration and ends exactly on its target,
// then runs its end action; a new fade stops the old one (whose end action never runs), and so does Play.
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"

namespace framework {

class SoundSystem : public engine::Behaviour {
public:
    // The player of this channel (designer field).
    void SetAudioSource(engine::AudioSource* source) { _audioSource = source; }
    engine::AudioSource* audioSource() const { return _audioSource.TryGet(); }

    engine::EventView<float> OnChangedVolume() { return engine::EventView<float>(onChangedVolume); }

    // Stops any fade, sets the multiplier to 1, and starts the clip in place of what played.
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    // Plays the clip once over whatever plays, at the channel's current level.
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip);
    void Stop();
    void SetLoop(bool loop);
    void SetVolume(float value);
    void SmoothTurnOn(float time = 1, std::function<void()> onEnd = {});
    void SmoothTurnOff(float time = 1, std::function<void()> onEnd = {});
    // Applies multiplier x volume to the source.
    void UpdateVolume();

    float Volume() const { return _volume; }
    float VolumeMultiplier() const { return _internalVolumeMultiplier; }
    bool IsFading() const { return _smoothInterpolateVolumeCor.IsRunning(); }

private:
    void SmoothInterpolateVolume(float from, float to, float time, std::function<void()> onEnd);
    engine::Coroutine Fade(float from, float to, float time, std::function<void()> onEnd);

    engine::Event<float> onChangedVolume;
    engine::Ref<engine::AudioSource> _audioSource;
    float _volume = 1;
    float _internalVolumeMultiplier = 1;
    engine::CoroutineHandle _smoothInterpolateVolumeCor;
};

}  // namespace framework
