#pragma once
// Names the phone screen's shape. Each ratio's numbers come from its own name ("r19_5x9" is 19.5 : 9, an
// underscore standing for a decimal point); a ratio (L, S) matches a screen when the integer part of
// (longer side / L) equals that of (shorter side / S). Ratios are tested in the order of the enum's table.
#include <map>
#include <utility>

#include "engine/core/Enum.h"

namespace framework {

class ScreenAspectRatio {
public:
    enum class Rations {
        r19_5x9 = 0,
        r19x9 = 1,
        r19x10 = 2,
        r18_5x9 = 10,
        r18x9 = 11,
        r16x10 = 20,
        r16x9 = 21,
        r5x4 = 30,
        r5x3 = 31,
        r4x3 = 40,
        r3x2 = 50,
        Unrecognized = -1,  // no ratio matches the screen
    };
    ENGINE_ENUM_IN_CLASS(Rations, "ScreenAspectRatio.Rations", r19_5x9, r19x9, r19x10, r18_5x9, r18x9, r16x10,
                         r16x9, r5x4, r5x3, r4x3, r3x2, Unrecognized)

    // The first matching ratio for the game's screen.
    static Rations GetCurrent();
    // The same for a screen of the given pixels (either orientation).
    static Rations GetFor(int width, int height);
    // The (long side, short side) numbers of every ratio but Unrecognized.
    static const std::map<Rations, std::pair<float, float>>& Ratios();
};

}  // namespace framework
