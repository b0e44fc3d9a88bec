#pragma once
// The back-end that plays through SDL_mixer on the sound device. Each voice is a mixer channel; channels
// are added when all are busy. Clips are decoded once and kept until the back-end closes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend final : public IAudioBackend {
public:
    // Opens the sound device; none (with the reason in `error`) when there is no device to open.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string name() const override { return "sdl-mixer"; }
    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;

private:
    MixerAudioBackend() = default;
    struct Voice {
        int channel = -1;
        bool loop = false;
        unsigned startTicks = 0;
        unsigned lengthMs = 0;
    };
    Mix_Chunk* Chunk(const AudioClip& clip);
    const Voice* Live(int voice) const;

    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<int, Voice> _voices;
    std::vector<int> _channelOwner;  // the voice each channel plays
    int _nextVoice = 1;
};

}  // namespace engine
