#pragma once
// The back-end of headless runs: plays nothing and records, in order, what was asked of it, so tests can
// check which sounds played with which loop and volume. A voice that does not loop ends when its clip's
// length has passed on the frame clock; a looping one plays until stopped.
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

struct AudioRecord {
    enum class Kind { Play, Stop, Volume, Loop };
    Kind kind = Kind::Play;
    int voice = 0;
    std::string clip;
    bool loop = false;
    float volume = 1;
};

class SilentAudioBackend final : public IAudioBackend {
public:
    std::string name() const override { return "silent"; }
    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;

    const std::vector<AudioRecord>& Records() const { return _records; }
    // Only the plays, in order.
    std::vector<AudioRecord> Plays() const;
    // The voice's state as last set (clip, loop, volume); kind Stop once stopped or finished.
    AudioRecord VoiceState(int voice) const;
    void Clear() { _records.clear(); }

private:
    struct Voice {
        int id;
        std::string clip;
        bool loop;
        float volume;
        float length;
        double start;
        bool stopped = false;
    };
    static bool Alive(const Voice& v);
    const Voice* Find(int voice) const;
    Voice* Find(int voice);

    std::vector<AudioRecord> _records;
    std::vector<Voice> _voices;
    int _nextVoice = 1;
};

}  // namespace engine
