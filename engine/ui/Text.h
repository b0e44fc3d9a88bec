#pragma once
// A drawn text: a UTF-8 string in a font size and colour, aligned in its rectangle, wrapped at its width,
// overflowing or cut with an ellipsis, with rich-text tags (<size=N>, <color=#RRGGBB>, <b>, <i>; see
// RichText), an outline and a drop shadow. The renderer lays it out with the font chain (Latin, Cyrillic,
// Devanagari). Rich text is on by default: a text the player typed (a name) is shown with it off, so that
// its tags are shown as typed. What is not text is drawn as the replacement mark U+FFFD: a byte that is
// not well-formed UTF-8, NUL and the other control characters (a line break and a tab excepted).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode {
    Wrap,      // break lines at the rectangle's width
    Overflow,  // one line per line break, however long
    Ellipsis,  // one line (a line break is drawn as a mark, not broken), cut at the rectangle's width and
               // ended with "…" when longer: for text the player typed, such as names
};
enum class VerticalWrapMode {
    Truncate,  // lines that do not fit the rectangle's height are not drawn
    Overflow,  // all lines are drawn
};

class Text : public Graphic {
public:
    struct Effect {
        bool enabled = false;
        Color color{0, 0, 0, 0.5f};
        Vector2 distance{1, -1};  // outline: thickness (x); shadow: offset in UI units
    };

    Text() { _raycastTarget = false; }

    const std::string& text() const { return _text; }
    void SetText(std::string t) { _text = std::move(t); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int s) { _fontSize = s > 0 ? s : 1; }
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle s) { _fontStyle = s; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    HorizontalWrapMode horizontalOverflow() const { return _horizontal; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { _horizontal = m; }
    VerticalWrapMode verticalOverflow() const { return _vertical; }
    void SetVerticalOverflow(VerticalWrapMode m) { _vertical = m; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s) { _lineSpacing = s; }
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool v) { _richText = v; }

    const Effect& outline() const { return _outline; }
    void SetOutline(Color c, float thickness = 1) { _outline = {true, c, {thickness, thickness}}; }
    void ClearOutline() { _outline.enabled = false; }
    const Effect& shadow() const { return _shadow; }
    void SetShadow(Color c, Vector2 offset = {1, -1}) { _shadow = {true, c, offset}; }
    void ClearShadow() { _shadow.enabled = false; }

    // The text without its rich-text tags (what a reader sees).
    std::string plainText() const;

private:
    std::string _text;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode _vertical = VerticalWrapMode::Truncate;
    float _lineSpacing = 1;
    bool _richText = true;
    Effect _outline;
    Effect _shadow;
};

}  // namespace engine
