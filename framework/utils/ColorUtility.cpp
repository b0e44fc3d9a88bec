/*
 * Parses hexadecimal text into an engine colour and blends two colours channel by channel, by a
 * clamped step or by a random draw.
 */
#include "framework/utils/ColorUtility.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"

namespace framework {
namespace {
float Toward(float from, float to, float step) {
    const float v = from + (to - from) * step;
    // The bounds are sorted because a channel may fall: from 1 to 0 with step 2 gives -1, held at
    // 0.
    return std::clamp(v, std::min(from, to), std::max(from, to));
}
}  // namespace

engine::Color ColorUtility::ToColor(std::string_view hexColor) {
    std::string text(hexColor);
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    // Six digits carry no alpha, so FF is appended: "#FF8000" is read as FF8000FF.
    if (text.size() == 6) text += "FF";
    std::uint32_t rgba = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), rgba, 16);
    if (ec == std::errc::result_out_of_range) throw std::out_of_range("Value was either too large or too small for a UInt32.");
    // Parsing stops at the first character that is not a digit, so the end pointer must reach the
    // end of the text; "12G4" fails here.
    if (ec != std::errc() || p != text.data() + text.size() || text.empty())
        throw std::invalid_argument("Could not find any recognizable digits in " + std::string(hexColor));
    return engine::Color::FromRGBA(rgba);
}

engine::Color ColorUtility::Toward(engine::Color f, engine::Color t, float step) {
    return {framework::Toward(f.r, t.r, step), framework::Toward(f.g, t.g, step), framework::Toward(f.b, t.b, step),
            framework::Toward(f.a, t.a, step)};
}

engine::Color ColorUtility::Random(engine::Color from, engine::Color to) {
    auto pick = [](float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); };
    const float r = pick(from.r, to.r), g = pick(from.g, to.g), b = pick(from.b, to.b), a = pick(from.a, to.a);
    return {r, g, b, a};
}

}  // namespace framework
