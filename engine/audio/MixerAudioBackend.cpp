/*
 * Plays clips on SDL_mixer channels and hands out voice ids that are never used twice. Channels
 * are reused, so _channelOwner records which voice last took each one, and Live accepts a voice
 * only while it still owns its channel and that channel sounds. Stop, SetVolume, SetLoop and
 * IsPlaying all go through Live, so a late call on a finished voice cannot touch the sound that
 * took over its channel. Play decodes through Chunk, which keeps the result per file path.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kFirstChannels = 16;
// Maps 0..1 to the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 becomes 64, and 1.7 is
// clamped to 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // Balances the SDL_InitSubSystem above, as no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    b->_channelOwner.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
    if (clip.path().empty()) return nullptr;
    const auto key = clip.path().string();
    if (auto it = _chunks.find(key); it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) Log::Error("Audio clip cannot be decoded: " + key + " (" + Mix_GetError() + ")");
    _chunks[key] = chunk;  // a clip that fails is not tried again
    return chunk;
}

int MixerAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    // Channel -1 asks for any free channel; a loop count of -1 repeats without end and 0 plays
    // once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // With every channel busy the count is doubled, say from 16 to 32, and the owner table
        // grows with it so that each channel number stays a valid index.
        const int more = Mix_AllocateChannels(static_cast<int>(_channelOwner.size()) * 2);
        _channelOwner.resize(static_cast<std::size_t>(more), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        Log::Warning("No free audio channel for " + clip.name());
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    const int id = _nextVoice++;
    _channelOwner[static_cast<std::size_t>(channel)] = id;
    _voices[id] =
        Voice{channel, loop, SDL_GetTicks(), static_cast<unsigned>(std::lround(clip.length() * 1000))};
    // Drops finished voices. The owner entry must be set by now, or the new voice would count as
    // dead and be removed too.
    std::erase_if(_voices, [this](const auto& entry) { return !IsPlaying(entry.first); });
    return id;
}

const MixerAudioBackend::Voice* MixerAudioBackend::Live(int voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return nullptr;
    const int ch = it->second.channel;
    if (_channelOwner[static_cast<std::size_t>(ch)] != voice || !Mix_Playing(ch)) return nullptr;
    return &it->second;
}

bool MixerAudioBackend::IsPlaying(int voice) const { return Live(voice) != nullptr; }

void MixerAudioBackend::Stop(int voice) {
    if (const auto* v = Live(voice)) Mix_HaltChannel(v->channel);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (const auto* v = Live(voice)) Mix_Volume(v->channel, MixVolume(volume));
}

void MixerAudioBackend::SetLoop(int voice, bool loop) {
    const auto* live = Live(voice);
    if (!live || live->loop == loop) return;
    auto& v = _voices[voice];
    const unsigned elapsed = SDL_GetTicks() - v.startTicks;
    if (loop) {
        // A mixer channel cannot start looping while it plays: start the clip again, looping. Right after
        // it began (the usual case: play, then set the loop) nobody hears the difference.
        Mix_Chunk* chunk = Mix_GetChunk(v.channel);
        // A volume of -1 only reads the current one, which is put back after the restart. The
        // restart uses the same channel, so the voice keeps its id and its owner entry.
        const int volume = Mix_Volume(v.channel, -1);
        Mix_HaltChannel(v.channel);
        if (Mix_PlayChannel(v.channel, chunk, -1) < 0) return;
        Mix_Volume(v.channel, volume);
        v.startTicks = SDL_GetTicks();
    } else if (v.lengthMs > 0) {
        // Let the current round finish, then stop.
        Mix_ExpireChannel(v.channel, static_cast<int>(v.lengthMs - elapsed % v.lengthMs));
    }
    v.loop = loop;
}

}  // namespace engine
