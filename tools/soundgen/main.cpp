// Writes the game's music and sound effects as WAV files (22050 Hz, mono, 16-bit).
//   soundgen [SOUNDS_DIR]     default: the repository's assets/Sounds
#include <cstdio>
#include <filesystem>

#include "tools/soundgen/SoundCatalogue.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavFile.h"

int main(int argc, char** argv) {
    const std::filesystem::path dir =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(SOUNDGEN_DEFAULT_DIR);
    int failed = 0;
    for (const auto& sound : soundgen::SoundCatalogue::All()) {
        const auto path = dir / soundgen::SoundCatalogue::RelativePath(sound);
        if (!soundgen::WavFile::Write(path, soundgen::SoundCatalogue::Render(sound), soundgen::Synth::RATE)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.string().c_str());
            ++failed;
        }
    }
    std::printf("soundgen: %zu sounds in %s\n", soundgen::SoundCatalogue::All().size() - failed,
                dir.string().c_str());
    return failed ? 1 : 0;
}
