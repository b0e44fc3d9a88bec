#pragma once
// Every sound the game plays, by the name of its music track or effect, with the recipe that makes it.
// Music lands in Sounds/Musics/<name>.wav and effects in Sounds/SFXs/<name>.wav under the asset folder.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

class Synth;

class SoundCatalogue {
public:
    struct Sound {
        std::string folder;  // "Musics" or "SFXs"
        std::string name;
        bool loop;  // music that repeats: its tail folds back to its start
        double seconds;
        void (*compose)(Synth&, int variant);
        int variant;
    };

    static const std::vector<Sound>& All();
    static std::vector<std::int16_t> Render(const Sound& sound);
    // The file of a sound below the sounds folder ("Musics/Lobby.wav").
    static std::string RelativePath(const Sound& sound);
};

}  // namespace soundgen
