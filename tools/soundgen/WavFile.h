#pragma once
// Mono 16-bit PCM WAV files: written by the sound generator, read back by its check.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace soundgen {

class WavFile {
public:
    static bool Write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int rate);
    struct Data {
        int rate = 0;
        int channels = 0;
        int bits = 0;
        std::vector<std::int16_t> samples;
    };
    // None when the file is missing or not a PCM WAV of this kind.
    static std::optional<Data> Read(const std::filesystem::path& path);
};

}  // namespace soundgen
