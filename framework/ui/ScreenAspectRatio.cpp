/*
 * Builds a table of side ratios from the enum's names on first use, then scans it for the first
 * entry whose two scale factors share an integer part.
 */
#include "framework/ui/ScreenAspectRatio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Screen.h"

namespace framework {

namespace {
float ParseSide(std::string text) {
    // std::stof stops at an underscore, so "19_5" would otherwise be read as 19.
    std::replace(text.begin(), text.end(), '_', '.');
    return std::stof(text);
}
}  // namespace

const std::map<ScreenAspectRatio::Rations, std::pair<float, float>>& ScreenAspectRatio::Ratios() {
    static const auto rations = [] {
        std::map<Rations, std::pair<float, float>> out;
        for (Rations r : engine::Enum<Rations>::Values()) {
            if (r == Rations::Unrecognized) continue;
            const std::string name = engine::Enum<Rations>::Name(r).substr(1);  // drop the "r"
            const auto x = name.find('x');
            out[r] = {ParseSide(name.substr(0, x)), ParseSide(name.substr(x + 1))};
        }
        return out;
    }();
    return rations;
}

ScreenAspectRatio::Rations ScreenAspectRatio::GetFor(int width, int height) {
    const float longSide = static_cast<float>(std::max(width, height));
    const float shortSide = static_cast<float>(std::min(width, height));
    for (Rations r : engine::Enum<Rations>::Values()) {
        auto it = Ratios().find(r);
        // Unrecognized is in the enum's values but has no table entry.
        if (it == Ratios().end()) continue;
        const auto [l, s] = it->second;
        // Truncation lets near misses match: 1334 x 750 is not exactly 16 : 9, but 83.4 and 83.3
        // both become 83.
        if (std::trunc(longSide / l) == std::trunc(shortSide / s)) return r;
    }
    return Rations::Unrecognized;
}

ScreenAspectRatio::Rations ScreenAspectRatio::GetCurrent() {
    return GetFor(engine::Screen::width(), engine::Screen::height());
}

}  // namespace framework
