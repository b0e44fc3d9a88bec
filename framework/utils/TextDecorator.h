#pragma once
// Wraps texts in the inline markup of the text renderer: sizes and colours of words in labels.
#include <string>

#include "engine/core/Math.h"

namespace framework {

class TextDecorator {
public:
    // "<size=40>text</size>", the size in its shortest decimal form (40, 36.5), in any locale.
    static std::string TagSize(const std::string& text, float size);
    // "<color=#7AE2FF>text</color>": red, green and blue from 0..1 to 0..255 with rounding; no alpha.
    static std::string TagColor(const std::string& text, engine::Color color);
};

}  // namespace framework
