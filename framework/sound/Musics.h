#pragma once
// The game's music tracks; each has a clip in Sounds/Musics/<name>.
#include "engine/core/Enum.h"

namespace framework {

enum class Musics {
    Lobby = 0,
    Victory = 2,
    Defeat = 3,
    Battle_1 = 100,
    Battle_2 = 101,
    Battle_3 = 102,
    Battle_4 = 103,
};
ENGINE_ENUM(Musics, "Musics", Lobby, Victory, Defeat, Battle_1, Battle_2, Battle_3, Battle_4)

}  // namespace framework
