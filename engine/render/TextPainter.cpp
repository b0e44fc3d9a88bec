/*
 * Turns a Text into positioned pieces and draws them as textured quads. Build splits runs into
 * words, gathers words into lines and places the pieces; LayoutFor keeps the result under the
 * Text's instance id until the string from KeyOf changes. Record and Paint both go through
 * LayoutFor, so with the same inputs the second call reuses the layout of the first. Pieces share
 * ownership of their textures, which EndFrame relies on when it lets go of old ones. Layout
 * positions are pixels with y down from the rectangle's top, while quads are in the element's
 * local units with y up.
 */
#include "engine/render/TextPainter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Utf8.h"
#include "engine/render/FrameHash.h"
#include "engine/render/PixelBounds.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// A colour no tag can produce: the text's own colour, applied when drawing.
constexpr Color kBaseColor{-1, -1, -1, -1};

constexpr std::uint32_t REPLACEMENT = 0xFFFD;  // what a character that is not text is drawn as
constexpr std::uint32_t ELLIPSIS = 0x2026;

// The next character of a UTF-8 text. A byte that does not begin a well-formed character (a stray
// continuation byte, a sequence cut short or too long for its value, a surrogate, a value past U+10FFFF)
// is one U+FFFD, and the character after it is read from the next byte.
std::uint32_t NextCodepoint(const std::string& s, std::size_t& i) {
    // The caller must ensure i < s.size(); each path moves i forward, so loops over a text end.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // A length of 0 marks a byte that cannot begin a character; the value computed from it below
    // is then never used, because wellFormed is already false.
    const std::size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    std::uint32_t cp = len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
    bool wellFormed = len != 0 && i + len <= s.size();
    for (std::size_t k = 1; wellFormed && k < len; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        wellFormed = (next & 0xC0) == 0x80;
        cp = (cp << 6) | (next & 0x3Fu);
    }
    // The least value that needs this many bytes. C0 80 decodes to 0, below 0x80, so it is refused
    // and its two bytes become two U+FFFD.
    const std::uint32_t least = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    if (!wellFormed || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return REPLACEMENT;
    }
    i += len;
    return cp;
}

// The character drawn for one of the text: a control character (NUL, escape, DEL, the C1 controls) is not
// text and is drawn as U+FFFD, except a tab and a line break (which a one-line text draws as U+FFFD too).
std::uint32_t Shown(std::uint32_t cp, bool oneLine) {
    if (cp == '\t') return cp;
    if (cp == '\n' || cp == '\r') return oneLine ? REPLACEMENT : cp;
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    return control ? REPLACEMENT : cp;
}

// The number of bytes of the first `count` characters of a well-formed UTF-8 text.
std::size_t BytesOf(const std::string& s, std::size_t count) {
    // Stops at the end of the text when it has fewer characters than `count`. For "aé" a count of
    // 2 gives 3 bytes.
    std::size_t i = 0;
    for (; i < s.size() && count > 0; --count) NextCodepoint(s, i);
    return i;
}

// Counts by the same steps as BytesOf, so a count from here can be passed there.
std::size_t CharactersOf(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) NextCodepoint(s, i);
    return n;
}

bool IsSpace(std::uint32_t cp) { return cp == ' ' || cp == '\t'; }
// Characters that stay in the font of what precedes them (spaces, joiners, combining marks).
bool KeepsFont(std::uint32_t cp) {
    return IsSpace(cp) || cp == 0x200C || cp == 0x200D || (cp >= 0x0300 && cp <= 0x036F) || cp == 0xFE0F;
}

// Strips the same two characters that IsSpace accepts; a text of nothing else becomes empty.
std::string TrimRight(const std::string& s) {
    const auto end = s.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}
}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {}

TextPainter::~TextPainter() = default;

void TextPainter::EndFrame(std::int64_t frames) {
    for (auto it = _layouts.begin(); it != _layouts.end();) {
        if (_frame - it->second.lastUsed > frames)
            it = _layouts.erase(it);
        else
            ++it;
    }
    // Must follow the loop above: an erased layout gives up its shared textures, and only then can
    // the cache see that nobody else holds them.
    _textures.EndFrame();
}

// Holds what Build's geometry depends on. The colours, the tint and the shadow are left out
// because they are applied when drawing, so changing them costs no new layout.
std::string TextPainter::KeyOf(const Text& t, float scale, float width, float height) const {
    // Written without the locale, which may change while the game runs.
    std::string key;
    for (int n : {t.fontSize(), static_cast<int>(t.fontStyle()), static_cast<int>(t.alignment()),
                  static_cast<int>(t.horizontalOverflow()), static_cast<int>(t.verticalOverflow())})
        key += std::to_string(n) + "|";
    key += GeneralText(t.lineSpacing()) + "|" + (t.supportRichText() ? "1|" : "0|") + FixedText(width, 1) + "|" +
           FixedText(height, 1) + "|" + FixedText(scale, 3) + "|" + (t.outline().enabled ? "1|" : "0|") +
           FixedText(t.outline().distance.x, 2) + "|";
    // The text goes last, so a '|' inside it cannot be taken for the end of another field.
    return key + t.text();
}

// The width and height are in local units and are multiplied by the scale to get layout pixels,
// the unit of all measuring here.
TextPainter::Layout TextPainter::Build(const Text& text, float scale, float width, float height) {
    Layout out;
    const TextStyle base{
        text.fontSize(), kBaseColor,
        text.fontStyle() == FontStyle::Bold || text.fontStyle() == FontStyle::BoldAndItalic,
        text.fontStyle() == FontStyle::Italic || text.fontStyle() == FontStyle::BoldAndItalic};
    const auto runs = text.supportRichText() ? RichText::Parse(text.text(), base)
                                             : std::vector<TextRun>{{text.text(), base}};
    // Rounds to whole pixels and never below 1: size 14 at scale 1.5 is 21, and at scale 0.01 it
    // is 1 instead of 0.
    auto px = [scale](int size) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    };
    auto fontOf = [&](const Piece& p) {
        return _fonts.Get(p.family, px(p.style.size), p.style.bold, p.style.italic);
    };

    // Words (a break may follow each), made of pieces of one style and one font.
    struct Word {
        std::vector<Piece> pieces;
        bool breakBefore = false;
    };
    // The pieces hold well-formed UTF-8 without NUL or control characters (see Shown), which is what the
    // font library measures and draws.
    const bool oneLine = text.horizontalOverflow() == HorizontalWrapMode::Ellipsis;
    // Starts with one word so that words.back() is valid. The space flag and the family carry over
    // from run to run, so a change of style alone does not allow a line break inside a word.
    std::vector<Word> words(1);
    bool lastWasSpace = false;
    int family = -1;
    for (const auto& run : runs) {
        for (std::size_t i = 0; i < run.text.size();) {
            const std::uint32_t cp = Shown(NextCodepoint(run.text, i), oneLine);
            if (cp == '\n') {
                words.push_back({{}, true});
                lastWasSpace = false;
                continue;
            }
            // Dropping the carriage return makes "\r\n" a single break. In one-line mode Shown has
            // already replaced both characters.
            if (cp == '\r') continue;
            // Spaces stay at the end of the word before them: "ab  cd" becomes "ab  " and "cd".
            if (lastWasSpace && !IsSpace(cp)) words.push_back({});
            lastWasSpace = IsSpace(cp);
            const int f = KeepsFont(cp) && family >= 0 ? family : _fonts.FamilyFor(cp);
            family = f;
            auto& pieces = words.back().pieces;
            // A new piece starts only where the font or the style changes, so each piece can be
            // measured and rendered with one font.
            if (pieces.empty() || pieces.back().family != f || !(pieces.back().style == run.style))
                pieces.push_back({{}, run.style, f});
            engine::AppendUtf8(pieces.back().text, cp);
        }
    }
    if (!_fonts.HasAnyFont()) return out;

    // `width` counts trailing spaces and decides where the next word goes; `trimmed` leaves them
    // out and is used for alignment.
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, trimmed = 0;
        int ascent = 0, height = 0;
    };
    std::vector<Line> lines(1);
    const float maxW = width * scale;
    const bool wrap = text.horizontalOverflow() == HorizontalWrapMode::Wrap && maxW > 0;
    for (auto& w : words) {
        float ww = 0, wt = 0;
        for (auto& p : w.pieces) {
            TTF_Font* font = fontOf(p);
            int tw = 0, th = 0;
            if (font) TTF_SizeUTF8(font, p.text.c_str(), &tw, &th);
            p.w = tw;
            p.h = th;
            // Restarts from the full width of the pieces before this one, so only the word's last
            // piece counts as trimmed. Pieces of 20 and 15 pixels, the last 10 without its space,
            // give wt = 30 and ww = 35.
            wt = ww;
            int trimmedW = tw;
            if (font && &p == &w.pieces.back()) {
                const std::string t = TrimRight(p.text);
                if (t.size() != p.text.size()) TTF_SizeUTF8(font, t.c_str(), &trimmedW, &th);
            }
            wt += static_cast<float>(trimmedW);
            ww += static_cast<float>(tw);
        }
        Line* line = &lines.back();
        // Compares the trimmed width, so a trailing space may hang past the edge: with maxW 100, a
        // line at 60 still takes a word of 40 plus a space. A word too wide for an empty line
        // stays whole and sticks out.
        if (w.breakBefore || (wrap && !line->pieces.empty() && line->width + wt > maxW)) {
            lines.push_back({});
            line = &lines.back();
        }
        if (!w.pieces.empty()) line->trimmed = line->width + wt;
        line->width += ww;
        for (auto& p : w.pieces) line->pieces.push_back(p);
    }
    // One-line mode has no break characters left and does not wrap, so the front line holds the
    // whole text.
    if (oneLine && maxW > 0 && lines.front().width > maxW) {
        auto& line = lines.front();
        line.pieces = CutWithEllipsis(std::move(line.pieces), maxW, scale);
        line.width = 0;
        for (auto& p : line.pieces) line.width += static_cast<float>(p.w);
        line.trimmed = line.width;
    }
    // Gives lines without pieces, such as the one between two line breaks, the height of the
    // text's own font.
    TTF_Font* baseFont =
        _fonts.Get(std::max(0, _fonts.FamilyFor('A')), px(text.fontSize()), base.bold, base.italic);
    float total = 0;
    for (auto& l : lines) {
        l.height = baseFont ? TTF_FontLineSkip(baseFont) : px(text.fontSize());
        l.ascent = baseFont ? TTF_FontAscent(baseFont) : 0;
        // Clears the default so that a line made only of smaller text can be lower than the base
        // font's line.
        if (!l.pieces.empty()) {
            l.height = 0;
            l.ascent = 0;
        }
        for (auto& p : l.pieces)
            if (TTF_Font* f = fontOf(p)) {
                l.height = std::max(l.height, TTF_FontLineSkip(f));
                l.ascent = std::max(l.ascent, TTF_FontAscent(f));
            }
        l.height = static_cast<int>(std::lround(static_cast<float>(l.height) * text.lineSpacing()));
    }
    const float maxH = height * scale;
    std::size_t keep = lines.size();
    if (text.verticalOverflow() == VerticalWrapMode::Truncate) {
        keep = 0;
        float h = 0;
        // Keeps whole lines only, with half a pixel of tolerance for rounding: two lines of 25 fit
        // in 49.6 pixels. If even the first is too high, nothing is kept.
        while (keep < lines.size() && h + static_cast<float>(lines[keep].height) <= maxH + 0.5f)
            h += static_cast<float>(lines[keep++].height);
    }
    for (std::size_t i = 0; i < keep; ++i) total += static_cast<float>(lines[i].height);
    // Only kept lines count in the total. Here y runs down, hence 1 minus the anchor: an anchor of
    // 1 puts the first line at the top. Text higher than the rectangle can start above it, as 60
    // pixels in 40 at anchor 0.5 start at -10.
    float y = (maxH - total) * (1 - AnchorY(text.alignment()));
    for (std::size_t i = 0; i < keep; ++i) {
        auto& l = lines[i];
        float x = (maxW - l.trimmed) * AnchorX(text.alignment());
        if (!wrap && maxW <= 0) x = 0;
        for (auto& p : l.pieces) {
            TTF_Font* f = fontOf(p);
            p.x = x;
            // Puts all fonts of a line on one baseline: with a line ascent of 20, a piece whose
            // ascent is 14 starts 6 pixels lower.
            p.y = y + static_cast<float>(l.ascent - (f ? TTF_FontAscent(f) : 0));
            // Advances before the piece may be skipped below, so a piece of spaces, which gets no
            // texture, still leaves its gap.
            x += static_cast<float>(p.w);
            // TextureOf looks the font and the texture up by this size, so it must be set first.
            p.pixelSize = px(p.style.size);
            if (!f || !TextureOf(p, p.fill, 0, p.style.color.r < 0 ? text.color() : p.style.color)) continue;
            p.textureW = p.fill.texture->width();
            p.textureH = p.fill.texture->height();
            if (text.outline().enabled)
                p.outlinePx = std::max(1, static_cast<int>(std::lround(text.outline().distance.x * scale)));
            out.pieces.push_back(p);
        }
        y += static_cast<float>(l.height);
    }
    return out;
}

std::vector<TextPainter::Piece> TextPainter::CutWithEllipsis(std::vector<Piece> pieces, float maxW,
                                                             float scale) {
    auto px = [scale](int size) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    };
    auto fontOf = [&](const Piece& p) {
        return _fonts.Get(p.family, px(p.style.size), p.style.bold, p.style.italic);
    };
    auto widthOf = [&](TTF_Font* font, const std::string& t) {
        int w = 0, h = 0;
        if (font && !t.empty()) TTF_SizeUTF8(font, t.c_str(), &w, &h);
        return w;
    };
    std::vector<Piece> kept;
    float x = 0;
    for (auto& p : pieces) {
        // Built anew for each piece, because the ellipsis takes the style of the piece it cuts.
        Piece ellipsis{{}, p.style, _fonts.FamilyFor(ELLIPSIS)};
        engine::AppendUtf8(ellipsis.text, ELLIPSIS);
        TTF_Font* ellipsisFont = fontOf(ellipsis);
        ellipsis.w = widthOf(ellipsisFont, ellipsis.text);
        ellipsis.h = ellipsisFont ? TTF_FontHeight(ellipsisFont) : 0;
        // The room left if the ellipsis came right after this piece: maxW 100, an ellipsis of 10
        // and 60 already used leave 30.
        const float room = maxW - static_cast<float>(ellipsis.w) - x;
        if (static_cast<float>(p.w) <= room) {
            x += static_cast<float>(p.w);
            kept.push_back(std::move(p));
            continue;
        }
        // The longest start of the piece that leaves room for the ellipsis: found by doubling from a few
        // characters, then halving, so a very long text is measured only about as far as it is shown.
        TTF_Font* font = fontOf(p);
        auto fits = [&](std::size_t count) {
            return static_cast<float>(widthOf(font, p.text.substr(0, BytesOf(p.text, count)))) <= room;
        };
        const std::size_t total = CharactersOf(p.text);
        // `good` fits and `bad` does not once the doubling ends. If 13 of 30 characters fit, 8
        // fits and 16 does not; halving then tries 12, 14 and 13 and stops at good = 13, bad = 14.
        std::size_t good = 0, bad = 8;
        while (bad < total && fits(bad)) {
            good = bad;
            bad *= 2;
        }
        // The total is a valid upper bound, since the whole piece was already found too wide.
        bad = std::min(bad, total);
        while (bad - good > 1) {
            const std::size_t mid = good + (bad - good) / 2;
            (fits(mid) ? good : bad) = mid;
        }
        // Trimmed so that no space is left before the ellipsis. If nothing remains, the piece is
        // dropped and the ellipsis stands alone.
        p.text = TrimRight(p.text.substr(0, BytesOf(p.text, good)));
        if (!p.text.empty()) {
            p.w = widthOf(font, p.text);
            kept.push_back(std::move(p));
        }
        kept.push_back(std::move(ellipsis));
        break;
    }
    return kept;
}

namespace {
void DrawQuad(SDL_Renderer* r, SDL_Texture* tex, const Matrix2D& world, Rect local, Color c, int screenH) {
    // Corners run from the top left, where local y is greatest, to the top right, bottom right and
    // bottom left, matching the texture coordinates below.
    const Vector2 p[4] = {world.Apply({local.x, local.yMax()}), world.Apply({local.xMax(), local.yMax()}),
                          world.Apply({local.xMax(), local.y}), world.Apply({local.x, local.y})};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const SDL_Color col{static_cast<Uint8>(std::lround(Mathf::Clamp01(c.r) * 255)),
                        static_cast<Uint8>(std::lround(Mathf::Clamp01(c.g) * 255)),
                        static_cast<Uint8>(std::lround(Mathf::Clamp01(c.b) * 255)),
                        static_cast<Uint8>(std::lround(Mathf::Clamp01(c.a) * 255))};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{{p[i].x, static_cast<float>(screenH) - p[i].y}, col, {uv[i][0], uv[i][1]}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, idx, 6);
}
}  // namespace

SDL_Texture* TextPainter::TextureOf(const Piece& p, Piece::Skin& skin, int outlinePx, Color c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(v) * 255)); };
    const std::uint32_t rgb = byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    // The texture must be tested too, because an empty skin has rgb 0, which is also black. A
    // match avoids the lookup in the shared cache.
    if (!skin.texture || skin.rgb != rgb) {
        auto texture =
            _textures.Get({p.text, p.family, p.pixelSize, p.style.bold, p.style.italic, outlinePx, rgb},
                          _fonts.Get(p.family, p.pixelSize, p.style.bold, p.style.italic, outlinePx));
        if (!texture) return nullptr;
        skin = {std::move(texture), rgb};
    }
    return skin.texture->texture();
}

const TextPainter::Layout* TextPainter::LayoutOf(const Text& text) const {
    const auto it = _layouts.find(text.GetInstanceID());
    return it == _layouts.end() ? nullptr : &it->second;
}

TextPainter::Layout& TextPainter::LayoutFor(const Text& text, const UIElement& e) {
    // The lower limit keeps the divisions by scale in Record and Paint from dividing by zero; all
    // three must use the same value.
    const float scale = std::max(1e-3f, e.world.ScaleY());
    std::string key = KeyOf(text, scale, e.localRect.width, e.localRect.height);
    auto& layout = _layouts[text.GetInstanceID()];
    if (layout.key != key) {
        // Replaces the whole layout, including its key, its skins and lastUsed, so the key and the
        // frame are set afterwards.
        layout = Build(text, scale, e.localRect.width, e.localRect.height);
        layout.key = std::move(key);
    }
    layout.lastUsed = _frame;
    return layout;
}

SDL_Rect TextPainter::Record(const Text& text, const UIElement& e, float alpha, FrameHash& hash, int screenH) {
    const Layout& layout = LayoutFor(text, e);
    hash.Add(std::string_view(layout.key));
    const Matrix2D& m = e.world;
    hash.Add(m.a).Add(m.b).Add(m.c).Add(m.d).Add(m.tx).Add(m.ty).Add(e.localRect);
    hash.Add(text.color()).Add(text.tint()).Add(alpha);
    // The colour and distance of a disabled effect are not hashed, as they change no pixel.
    for (const auto* effect : {&text.shadow(), &text.outline()}) {
        hash.Add(effect->enabled);
        if (effect->enabled) hash.Add(effect->color).Add(effect->distance);
    }
    // Where the pieces go: each with its outline around it and its shadow beside it.
    const float scale = std::max(1e-3f, e.world.ScaleY());
    PixelBounds bounds;
    auto add = [&](const Rect& local) {
        for (Vector2 p : {Vector2{local.x, local.y}, Vector2{local.xMax(), local.y}, Vector2{local.x, local.yMax()},
                          Vector2{local.xMax(), local.yMax()}}) {
            const Vector2 s = m.Apply(p);
            bounds.Add(s.x, static_cast<float>(screenH) - s.y);
        }
    };
    for (const auto& p : layout.pieces) {
        const float grow = text.outline().enabled ? static_cast<float>(p.outlinePx) : 0;
        // Paint draws the fill at the texture's size but the shadow and outline at the measured
        // size, so the larger of the two covers them all.
        const float w = static_cast<float>(std::max(p.w, p.textureW)), h = static_cast<float>(std::max(p.h, p.textureH));
        // The rectangle's y is its lower edge. With scale 2, yMax 100, p.y 10, h 30 and grow 2 it
        // is 100 - 42 / 2 = 79, with a height of 17.
        const Rect local{e.localRect.x + (p.x - grow) / scale, e.localRect.yMax() - (p.y + h + grow) / scale,
                         (w + 2 * grow) / scale, (h + 2 * grow) / scale};
        add(local);
        if (text.shadow().enabled)
            add({local.x + text.shadow().distance.x, local.y + text.shadow().distance.y, local.width, local.height});
    }
    return bounds.Box();
}

void TextPainter::Paint(const Text& text, const UIElement& e, float alpha, int screenH) {
    const float scale = std::max(1e-3f, e.world.ScaleY());
    auto& layout = LayoutFor(text, e);
    // The colour is rendered into the textures, the tint and the alpha are applied as they are drawn.
    const Color tint = text.tint();
    // A negative red is the mark of kBaseColor, which stands for the Text's current colour.
    auto baseOf = [&](const Piece& p) { return p.style.color.r < 0 ? text.color() : p.style.color; };
    auto alphaOf = [&](const Piece& p) { return baseOf(p).a * tint.a * alpha; };
    auto local = [&](const Piece& p, float dx, float dy, float grow, int w, int h) {
        return Rect{e.localRect.x + (p.x - grow) / scale + dx,
                    e.localRect.yMax() - (p.y - grow + static_cast<float>(h) + 2 * grow) / scale + dy,
                    (static_cast<float>(w) + 2 * grow) / scale, (static_cast<float>(h) + 2 * grow) / scale};
    };
    // Each layer is drawn for all pieces before the next begins, so one piece's shadow or outline
    // cannot cover its neighbour's fill.
    if (text.shadow().enabled)
        for (auto& p : layout.pieces)
            if (SDL_Texture* t = TextureOf(p, p.shadow, 0, text.shadow().color))
                DrawQuad(_renderer, t, e.world,
                         local(p, text.shadow().distance.x, text.shadow().distance.y, 0, p.w, p.h),
                         {1, 1, 1, text.shadow().color.a * alphaOf(p)}, screenH);
    if (text.outline().enabled)
        for (auto& p : layout.pieces)
            if (SDL_Texture* t = TextureOf(p, p.outline, p.outlinePx, text.outline().color))
                DrawQuad(_renderer, t, e.world, local(p, 0, 0, static_cast<float>(p.outlinePx), p.w, p.h),
                         {1, 1, 1, text.outline().color.a * alphaOf(p)}, screenH);
    for (auto& p : layout.pieces)
        if (SDL_Texture* t = TextureOf(p, p.fill, 0, baseOf(p)))
            DrawQuad(_renderer, t, e.world, local(p, 0, 0, 0, p.textureW, p.textureH),
                     {tint.r, tint.g, tint.b, alphaOf(p)}, screenH);
}

}  // namespace engine
