/*
 * Writes and reads WAV files with a fixed 44-byte header followed directly by the samples. Numbers
 * are put together byte by byte, lowest first, so the host's byte order does not matter. Read
 * accepts only the chunk layout that Write produces, and returns the channels, rate and bits as
 * found in the header.
 */
#include "tools/soundgen/WavFile.h"

#include <cstring>
#include <fstream>

namespace soundgen {
namespace {
void Put32(std::ofstream& out, std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    out.write(reinterpret_cast<const char*>(b), 4);
}
void Put16(std::ofstream& out, std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    out.write(reinterpret_cast<const char*>(b), 2);
}
std::uint32_t Get32(const unsigned char* p) {
    // The top byte is widened to unsigned first, because shifting a promoted int by 24 could reach
    // the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

bool WavFile::Write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int rate) {
    std::error_code ec;
    // With `ec` a failure here does not throw; a missing folder shows up when the file fails to
    // open.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after the first 8 bytes: 22050 samples take 44100 bytes, so 44136 is
    // stored.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, followed by bytes per sample and bits per sample; all three must agree
    // with the 16-bit mono data.
    Put32(out, static_cast<std::uint32_t>(rate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (auto s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return static_cast<bool>(out);
}

std::optional<WavFile::Data> WavFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[44];
    if (!in.read(reinterpret_cast<char*>(head), 44)) return std::nullopt;
    if (std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVEfmt ", 8) ||
        std::memcmp(head + 36, "data", 4) || Get16(head + 20) != 1)
        return std::nullopt;
    Data d;
    d.channels = Get16(head + 22);
    d.rate = static_cast<int>(Get32(head + 24));
    d.bits = Get16(head + 34);
    const std::uint32_t bytes = Get32(head + 40);
    std::vector<unsigned char> raw(bytes);
    // Data shorter than the header promises gives no result rather than a partial sound.
    if (!in.read(reinterpret_cast<char*>(raw.data()), bytes)) return std::nullopt;
    d.samples.resize(bytes / 2);
    for (std::size_t i = 0; i < d.samples.size(); ++i)
        d.samples[i] = static_cast<std::int16_t>(Get16(&raw[i * 2]));
    return d;
}

}  // namespace soundgen
