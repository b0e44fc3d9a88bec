#pragma once
// Where sounds go: the SDL_mixer device, or silence. A voice is one playing sound, named by an id above 0;
// an id of 0 means nothing was started. Every call with an unknown or finished voice does nothing.
#include <string>

namespace engine {

class AudioClip;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual std::string name() const = 0;
    virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace engine
