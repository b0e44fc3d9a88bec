#include "framework/ui/UIParamValue.h"

#include <cmath>
#include <cstdio>

namespace framework {

std::string FormatParamValue(float value) {
    const double tenths =
        std::nearbyint(static_cast<double>(value) * 10);  // the default rounding: ties to even
    const double rounded = tenths / 10;
    char buffer[32];
    if (std::fmod(tenths, 10) == 0)
        std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
    std::string out = buffer;
    return out == "-0" ? "0" : out;
}

}  // namespace framework
