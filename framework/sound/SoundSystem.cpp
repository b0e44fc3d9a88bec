/*
 * Drives one audio source whose level is the product of the user's volume and a fade multiplier.
 * Keeping the two apart lets a fade run without touching the stored volume or raising its change
 * event, and lets the volume change in the middle of a fade.
 */
#include "framework/sound/SoundSystem.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace framework {

void SoundSystem::UpdateVolume() {
    // Volume 0.5 at multiplier 0.4 plays at 0.2. With no source the values are just kept.
    if (auto* source = _audioSource.TryGet()) source->SetVolume(_internalVolumeMultiplier * _volume);
}

void SoundSystem::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    StopCoroutine(_smoothInterpolateVolumeCor);  // a fade-out must not silence the new music
    _smoothInterpolateVolumeCor.Reset();
    // A fade stopped at 0.3 would otherwise leave the new clip at that level.
    _internalVolumeMultiplier = 1;
    UpdateVolume();
    auto* source = _audioSource.Get();
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void SoundSystem::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) { _audioSource->PlayOneShot(clip); }
void SoundSystem::Stop() { _audioSource->Stop(); }
void SoundSystem::SetLoop(bool loop) { _audioSource->SetLoop(loop); }

void SoundSystem::SetVolume(float value) {
    _volume = value;
    UpdateVolume();
    onChangedVolume.Invoke(value);
}

void SoundSystem::SmoothTurnOn(float time, std::function<void()> onEnd) {
    SmoothInterpolateVolume(0, 1, time, std::move(onEnd));
}

void SoundSystem::SmoothTurnOff(float time, std::function<void()> onEnd) {
    SmoothInterpolateVolume(1, 0, time, std::move(onEnd));
}

// A fade starts from its fixed end, not from the present multiplier, so turning on at 0.4 begins
// again at 0.
void SoundSystem::SmoothInterpolateVolume(float from, float to, float time, std::function<void()> onEnd) {
    StopCoroutine(_smoothInterpolateVolumeCor);
    _smoothInterpolateVolumeCor = StartCoroutine(Fade(from, to, time, std::move(onEnd)));
}

engine::Coroutine SoundSystem::Fade(float from, float to, float time, std::function<void()> onEnd) {
    _internalVolumeMultiplier = from;
    UpdateVolume();
    const double start = engine::Time::time();
    // A zero or negative time skips the loop, which also avoids dividing by zero, and goes
    // straight to the target.
    while (time > 0) {
        const double t = (engine::Time::time() - start) / time;
        if (t + engine::kTimeEpsilon >= 1) break;
        // Fading 1 to 0 over 2 s, after 0.5 s t is 0.25 and the multiplier 0.75.
        _internalVolumeMultiplier = from + (to - from) * static_cast<float>(t);
        UpdateVolume();
        co_await engine::NextFrame();
    }
    _internalVolumeMultiplier = to;
    UpdateVolume();
    // Runs last, so the action finds the multiplier on its target.
    if (onEnd) onEnd();
}

}  // namespace framework
