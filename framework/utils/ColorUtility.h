#pragma once
// Colours from hexadecimal texts, a step of one colour toward another, and a random colour between two.
#include <string_view>

#include "engine/core/Math.h"

namespace framework {

class ColorUtility {
public:
    // "#RRGGBB" (opaque) or "RRGGBBAA", the "#" optional; a shorter text fills alpha first. A text that is
    // not hexadecimal is a format error (std::invalid_argument); more than 8 digits an overflow
    // (std::out_of_range).
    static engine::Color ToColor(std::string_view hexColor);
    // Each channel from + (to - from) * step, kept between from and to.
    static engine::Color Toward(engine::Color fromColor, engine::Color toColor, float step);
    // Each channel a uniform draw between the two, both ends possible.
    static engine::Color Random(engine::Color from, engine::Color to);
};

}  // namespace framework
