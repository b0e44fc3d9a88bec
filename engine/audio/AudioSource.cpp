/*
 * Keeps the back-end voice ids of one music clip and of its running one-shots, and passes volume,
 * loop and stop on to them. The ids hold only for the back-end generation they were started in, so
 * the methods that use them call DropStale first. Stop and SetVolume return early when nothing was
 * started, so they do not open a device for nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::Awake() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Both back-ends count voices from 1, so an old id could name a different sound in a new back-end.
void AudioSource::DropStale() {
    if (_generation == Audio::Generation()) return;
    _voice = 0;
    _oneShots.clear();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    DropStale();
    if (_voice) Audio::Backend().SetLoop(_voice, loop);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    DropStale();
    if (!_voice && _oneShots.empty()) return;
    auto& backend = Audio::Backend();
    if (_voice) backend.SetVolume(_voice, _volume);
    Prune();
    // Each one-shot keeps its own scale: volume 0.8 with scale 0.5 gives 0.4.
    for (auto& s : _oneShots) backend.SetVolume(s.voice, _volume * s.scale);
}

void AudioSource::Play() {
    DropStale();
    auto& backend = Audio::Backend();
    if (_voice) backend.Stop(_voice);
    // Cleared before the clip test, so Play without a clip still ends the earlier sound.
    _voice = 0;
    if (!_clip) return;
    _generation = Audio::Generation();
    _voice = backend.Play(*_clip, _loop, _volume);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    DropStale();
    Prune();
    _generation = Audio::Generation();
    const float scale = std::max(0.f, volumeScale);
    if (const int voice = Audio::Backend().Play(*clip, false, std::clamp(_volume * scale, 0.f, 1.f)))
        _oneShots.push_back({voice, scale});
}

void AudioSource::Stop() {
    DropStale();
    if (!_voice && _oneShots.empty()) return;
    auto& backend = Audio::Backend();
    if (_voice) backend.Stop(_voice);
    _voice = 0;
    for (auto& s : _oneShots) backend.Stop(s.voice);
    _oneShots.clear();
}

bool AudioSource::isPlaying() const {
    // A const method cannot drop stale voices, so it compares the generation itself.
    return _voice && _generation == Audio::Generation() && Audio::Backend().IsPlaying(_voice);
}

void AudioSource::Prune() {
    auto& backend = Audio::Backend();
    std::erase_if(_oneShots, [&](const OneShot& s) { return !backend.IsPlaying(s.voice); });
}

}  // namespace engine
