#pragma once
// The apps of our own that the cross-promotion overlay advertises: the keys of its promotion table.
#include "engine/core/Enum.h"

namespace app::OwnMediations {

enum class Mediations {
    Lumbrook = 0,  // a cosy farming and fishing village
    Tarvelo = 1,   // a sky-ship racing game
};
ENGINE_ENUM(Mediations, "OwnMediations.Mediations", Lumbrook, Tarvelo)

}  // namespace app::OwnMediations
