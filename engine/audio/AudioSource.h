#pragma once
// A sound channel on a scene object: one clip at a time through Play (a music channel), any number of
// overlapping one-shots through PlayOneShot (an effects channel), with a loop flag and a volume.
//  - Play stops what Play started before and starts the clip; one-shots go on.
//  - PlayOneShot plays a clip once at volume × its scale, over whatever plays.
//  - Stop stops the clip and the one-shots. Disabling or destroying the source stops them too.
//  - Volume and loop apply at once to what plays; the volume also to the one-shots.
//  - A source without a clip, or asked to play none, does nothing.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    float volume() const { return _volume; }
    void SetVolume(float volume);
    // Starts the clip when the source is first enabled.
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void Stop();
    // The clip started by Play is still sounding.
    bool isPlaying() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct OneShot {
        int voice;
        float scale;
    };
    void Prune();
    // Forgets voices of a back-end that was replaced or closed since they started.
    void DropStale();

    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    bool _playOnAwake = false;
    int _voice = 0;
    int _generation = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
