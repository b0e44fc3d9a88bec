#pragma once
// Rich-text tags of UI texts. Supported, and nestable:
//   <size=N>...</size>          font size N in pixels (37.5 is read and rounded to 38)
//   <color=#RRGGBB>...</color>  colour; also #RRGGBBAA, #RGB and the names red, green, blue, white, black,
//                               yellow, cyan, magenta, orange, purple, grey/gray (value may be quoted)
//   <b>...</b>, <i>...</i>      bold, italic
// A tag counts only when it is closed in order (the innermost open tag first); a tag that is never
// closed, a closing tag that does not match, an unknown tag or a bad value is shown as plain text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
    int size = 14;
    Color color = Color::White();
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
};

class RichText {
public:
    // The runs of a tagged text in order; neighbours with the same style are merged.
    static std::vector<TextRun> Parse(std::string_view text, TextStyle base);
    // The text as shown, tags removed.
    static std::string Strip(std::string_view text);
    // A colour value of a tag ("#ff8800", "#ff880080", "red"); nothing when it is not one.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
