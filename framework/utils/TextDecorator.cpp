/*
 * Builds markup by putting an opening and a closing tag around the text, which is inserted
 * unchanged.
 */
#include "framework/utils/TextDecorator.h"

#include <cmath>
#include <cstdio>

#include "engine/core/NumberText.h"

namespace framework {
namespace {
int Channel(float v) {
    // 0.5 gives 127.5, rounded to 128 and printed as 80. The clamp keeps each channel to two hex
    // digits, so the result fits the buffer.
    const long c = std::lround(static_cast<double>(v) * 255.0);
    return static_cast<int>(c < 0 ? 0 : (c > 255 ? 255 : c));
}
}  // namespace

std::string TextDecorator::TagSize(const std::string& text, float size) {
    return "<size=" + engine::NumberText(size) + ">" + text + "</size>";
}

std::string TextDecorator::TagColor(const std::string& text, engine::Color color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return "<color=#" + std::string(hex) + ">" + text + "</color>";
}

}  // namespace framework
