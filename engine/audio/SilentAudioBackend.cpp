/*
 * Imitates playback with the unscaled frame clock and logs each accepted request. A voice stores
 * its start time and clip length, and Alive works out from these whether it still sounds, so
 * nothing has to be updated per frame. Requests for voices that are unknown, stopped or finished
 * change nothing and leave no record. Records and voices are separate lists: finished voices are
 * dropped at the next Play, while records stay until Clear.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

int SilentAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
    const int id = _nextVoice++;
    // Finished voices are forgotten as new ones start, so a long run keeps a short list.
    std::erase_if(_voices, [](const Voice& v) { return !Alive(v); });
    _voices.push_back(Voice{id, clip.name(), loop, volume, clip.length(), Time::unscaledTime()});
    _records.push_back({AudioRecord::Kind::Play, id, clip.name(), loop, volume});
    return id;
}

void SilentAudioBackend::Stop(int voice) {
    auto* v = Find(voice);
    if (!v || !IsPlaying(voice)) return;
    v->stopped = true;
    _records.push_back({AudioRecord::Kind::Stop, voice, v->clip, v->loop, v->volume});
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
    auto* v = Find(voice);
    if (!v || !IsPlaying(voice)) return;
    v->volume = volume;
    _records.push_back({AudioRecord::Kind::Volume, voice, v->clip, v->loop, volume});
}

void SilentAudioBackend::SetLoop(int voice, bool loop) {
    auto* v = Find(voice);
    if (!v || !IsPlaying(voice) || v->loop == loop) return;
    if (!loop && v->length > 0) {
        // Plays to the end of the current round.
        const double elapsed = Time::unscaledTime() - v->start;
        // Moves the start to the beginning of the current round, so that Alive ends the voice with
        // it. With length 2, start 10 and time 15, two full rounds have passed: the start becomes
        // 14 and the voice ends at 16.
        v->start += std::floor(elapsed / v->length) * v->length;
    }
    v->loop = loop;
    _records.push_back({AudioRecord::Kind::Loop, voice, v->clip, loop, v->volume});
}

bool SilentAudioBackend::Alive(const Voice& v) {
    // A clip of length 0 that does not loop is over at once.
    return !v.stopped && (v.loop || Time::unscaledTime() < v.start + v.length);
}

bool SilentAudioBackend::IsPlaying(int voice) const {
    const auto* v = Find(voice);
    return v && Alive(*v);
}

std::vector<AudioRecord> SilentAudioBackend::Plays() const {
    std::vector<AudioRecord> out;
    for (auto& r : _records)
        if (r.kind == AudioRecord::Kind::Play) out.push_back(r);
    return out;
}

AudioRecord SilentAudioBackend::VoiceState(int voice) const {
    // An unknown voice, or a finished one that a later Play has dropped, gives kind Stop with an
    // empty clip name and default values.
    AudioRecord r;
    r.voice = voice;
    r.kind = AudioRecord::Kind::Stop;
    if (const auto* v = Find(voice)) {
        r.clip = v->clip;
        r.loop = v->loop;
        r.volume = v->volume;
        if (IsPlaying(voice)) r.kind = AudioRecord::Kind::Play;
    }
    return r;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(int voice) const {
    for (auto& v : _voices)
        if (v.id == voice) return &v;
    return nullptr;
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(int voice) {
    // Shares the const search; removing const is allowed because this overload runs on a non-const
    // object.
    return const_cast<Voice*>(static_cast<const SilentAudioBackend*>(this)->Find(voice));
}

}  // namespace engine
