/*
 * Rounds to whole tenths before formatting: 0.25 becomes 2 tenths and reads "0.2".
 */
#include "framework/ui/UIParamValue.h"

#include <cmath>

#include "engine/core/NumberText.h"

namespace framework {

std::string FormatParamValue(float value) {
    const double tenths =
        std::nearbyint(static_cast<double>(value) * 10);  // the default rounding: ties to even
    const double rounded = tenths / 10;
    const std::string out = engine::FixedText(rounded, std::fmod(tenths, 10) == 0 ? 0 : 1);
    // A value such as -0.04 rounds to negative zero, whose sign is dropped here.
    return out == "-0" ? "0" : out;
}

}  // namespace framework
