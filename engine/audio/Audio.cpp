/*
 * Keeps the one sound back-end of the run behind static calls. The first Backend() call chooses it
 * and later calls return the same object. SetBackend and Close destroy it, which ends the life of
 * references handed out earlier, and raise a counter by which holders of voice ids learn that
 * their ids are dead.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::unique_ptr<IAudioBackend>& Current() {
    static std::unique_ptr<IAudioBackend> backend;
    return backend;
}

int& GenerationCounter() {
    static int generation = 0;
    return generation;
}

std::string_view Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}

// The environment is tested before the device, so a run asked to be silent does not open one. The
// result is never null.
std::unique_ptr<IAudioBackend> Choose() {
    if (Env("GAME_AUDIO") == "silent") {
        Log::Message("Audio: silent (GAME_AUDIO=silent)");
        return std::make_unique<SilentAudioBackend>();
    }
    const auto driver = Env("SDL_AUDIODRIVER");
    if (driver == "dummy" || driver == "disk") {
        Log::Message("Audio: silent (SDL_AUDIODRIVER=" + std::string(driver) + ")");
        return std::make_unique<SilentAudioBackend>();
    }
    std::string error;
    if (auto mixer = MixerAudioBackend::Open(error)) return mixer;
    Log::Message("Audio: no sound device (" + error + "), playing in silence");
    return std::make_unique<SilentAudioBackend>();
}
}  // namespace

IAudioBackend& Audio::Backend() {
    auto& b = Current();
    if (!b) b = Choose();
    return *b;
}

void Audio::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    Current() = std::move(backend);
    ++GenerationCounter();
}

// Asking goes through Backend(), so this call too can choose a back-end and open the device.
SilentAudioBackend* Audio::Silent() { return dynamic_cast<SilentAudioBackend*>(&Backend()); }

void Audio::Close() {
    Current().reset();
    ++GenerationCounter();
}

int Audio::Generation() { return GenerationCounter(); }

}  // namespace engine
