/*
 * Turns a clip name into a shared clip object and remembers it under that name. Load looks in the
 * cache, then finds the file, and for a .wav walks the file's chunks to get format and length
 * without reading the samples. Failures return none and are not cached, so the next Load of that
 * name searches and logs again.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}

// WAV numbers are little-endian. The top byte is widened to unsigned before the shift, since 0x80
// or more would not fit a signed int when shifted by 24.
std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct WavInfo {
    int frequency = 0;
    int channels = 0;
    float length = 0;
};

// Reads the RIFF chunks of a WAV file far enough to know its format and length.
std::optional<WavInfo> ReadWavHeader(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return std::nullopt;
    }
    WavInfo info;
    int blockAlign = 0;
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), 8)) {
        const std::uint32_t size = U32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
            info.channels = U16(fmt + 2);
            info.frequency = static_cast<int>(U32(fmt + 4));
            blockAlign = U16(fmt + 12);
            // Skips what is left of a longer format chunk, plus the pad byte that follows a chunk
            // of odd size: size 18 skips 2 bytes, size 16 none.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            // The length needs the format, so a data chunk that comes before it ends the search
            // with an error.
            if (info.frequency <= 0 || blockAlign <= 0) break;
            // Whole sample frames divided by the rate: 176400 bytes at 4 bytes a frame are 44100
            // frames, which at 44100 Hz last 1 second.
            info.length = static_cast<float>(
                static_cast<double>(size / static_cast<std::uint32_t>(blockAlign)) / info.frequency);
            return info;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    error = "no format or data chunk";
    return std::nullopt;
}
}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : _name(std::move(name)), _length(lengthSeconds) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto path = Resources::Find(name, {".wav", ".ogg", ""});
    if (!path) {
        Log::Error("Audio clip not found: " + std::string(name));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::string(name), 0.f);
    clip->_path = *path;
    // Other extensions skip the header, and their length, frequency and channels stay 0.
    if (path->extension() == ".wav") {
        std::string error;
        auto info = ReadWavHeader(*path, error);
        if (!info) {
            Log::Error("Audio clip cannot be read: " + path->string() + " (" + error + ")");
            return nullptr;
        }
        clip->_frequency = info->frequency;
        clip->_channels = info->channels;
        clip->_length = info->length;
    }
    cache.emplace(std::string(name), clip);
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine
