#pragma once
// The run's sound output. The back-end is chosen on first use: silent when GAME_AUDIO=silent or when SDL
// is told to use its dummy or disk driver (headless runs and CI), otherwise the SDL_mixer device, and
// silent again when no device opens. Opening never fails: without a device the game is merely quiet.
#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class SilentAudioBackend;

class Audio {
public:
    static IAudioBackend& Backend();
    // Installs a back-end (tests install a SilentAudioBackend to read what was played).
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // The silent back-end in use, or none when sound goes to a device.
    static SilentAudioBackend* Silent();
    // Closes the device; the next use chooses again.
    static void Close();
    // Changes whenever the back-end is replaced or closed: voices of an older one are gone.
    static int Generation();
};

}  // namespace engine
