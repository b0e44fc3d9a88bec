// Texts no designer writes, as players type them or damaged saves hold them: markup with rich text off,
// control characters, malformed UTF-8, NUL and ten thousand characters. Each is laid out and drawn without
// a crash; what reaches the font library is well-formed UTF-8 with U+FFFD for what is not text; a one-line
// text is cut with "…" at its rectangle's width, so a very long text costs what is shown of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Text.h"

using namespace rendertest;

namespace {
const std::string MARK = "\xEF\xBF\xBD";      // U+FFFD, what is not text is drawn as
const std::string ELLIPSIS = "\xE2\x80\xA6";  // U+2026
constexpr int FONT_SIZE = 40;

struct Hostile {
    const char* name;
    std::string text;
    std::string shown;  // the characters drawn, on one wide line
};

const std::vector<Hostile>& HostileTexts() {
    static const std::vector<Hostile> texts{
        {"markup", "<size=1000><color=#ff0000>BIG", "<size=1000><color=#ff0000>BIG"},
        {"closed markup", "<size=1000><color=#ff0000>BIG</color></size>",
         "<size=1000><color=#ff0000>BIG</color></size>"},
        {"closed tags", "<b>bold</b> <i>it</i>", "<b>bold</b> <i>it</i>"},
        {"escape and bell", "Esc\x1b[31mred\x07", "Esc" + MARK + "[31mred" + MARK},
        {"DEL and a C1 control", "Del\x7f C1\xC2\x85", "Del" + MARK + " C1" + MARK},
        {"NUL", std::string("Nul\0Byte", 8), "Nul" + MARK + "Byte"},
        {"a stray byte", "A\xC3(B", "A" + MARK + "(B"},
        {"bytes that never begin UTF-8", "\xFF\xFEx", MARK + MARK + "x"},
        {"a surrogate", "s\xED\xA0\x80", "s" + MARK + MARK + MARK},
        {"an overlong slash", "\xC0\xAF", MARK + MARK},
        {"past U+10FFFF", "\xF4\x90\x80\x80", MARK + MARK + MARK + MARK},
        {"cut at the end", "Caf\xC3", "Caf" + MARK},
        {"well-formed scripts", "Ünïcödé Привіт नमस्ते", "Ünïcödé Привіт नमस्ते"},
    };
    return texts;
}

class HostileTextTest : public HeadlessFixture {
protected:
    Text* Label(const std::string& text, HorizontalWrapMode mode, Vector2 size) {
        auto* t = Make("Label", canvas, {0, 0}, size)->AddComponent<Text>();
        t->SetFontSize(FONT_SIZE);
        t->SetSupportRichText(false);
        t->SetHorizontalOverflow(mode);
        t->SetAlignment(TextAnchor::MiddleLeft);
        t->SetText(text);
        return t;
    }
    const TextPainter::Layout* Drawn(Text* t) {
        world.RunFrame();
        return renderer->textPainter().LayoutOf(*t);
    }
    static std::string Shown(const TextPainter::Layout& layout) {
        std::string out;
        for (const auto& p : layout.pieces) out += p.text;
        return out;
    }
    // Pixels drawn outside a rectangle of the screen (in world units, y up), over the background.
    int LitOutside(GameObject* go) {
        Canvas::ForceUpdateCanvases();
        const engine::Rect r = RT(go)->WorldRect();
        const auto px = renderer->ReadPixels();
        int lit = 0;
        for (int y = 0; y < renderer->height(); ++y)
            for (int x = 0; x < renderer->width(); ++x) {
                const float wy = static_cast<float>(renderer->height() - y);
                const bool inside = x >= r.x - 1 && x <= r.xMax() + 1 && wy >= r.y - 1 && wy <= r.yMax() + 1;
                if (!inside)
                    lit += (px[static_cast<std::size_t>(y * renderer->width() + x)] & 0xFFFFFFu) != 0x12141Cu;
            }
        return lit;
    }
};
}  // namespace

TEST_F(HostileTextTest, EachIsDrawnAsTypedWithAMarkForWhatIsNotText) {
    if (!renderer->textPainter().fonts().HasAnyFont()) GTEST_SKIP() << "no font installed";
    for (const auto& h : HostileTexts()) {
        SCOPED_TRACE(h.name);
        auto* label = Label(h.text, HorizontalWrapMode::Overflow, {1060, 100});
        const auto* layout = Drawn(label);
        ASSERT_TRUE(layout);
        EXPECT_EQ(Shown(*layout), h.shown);
        EXPECT_EQ(label->plainText(), h.text) << "the text itself stays as typed";
        const int px = layout->pieces.empty() ? 0 : layout->pieces.front().pixelSize;
        for (const auto& p : layout->pieces) {
            EXPECT_EQ(p.pixelSize, px) << "no size tag applied";
            EXPECT_LT(p.style.color.r, 0) << "no colour tag applied: the text's own colour";
            EXPECT_FALSE(p.style.bold || p.style.italic) << "no style tag applied";
            EXPECT_EQ(p.text.find('\0'), std::string::npos);
            // One line: the pieces' tops differ only by their fonts' ascents.
            EXPECT_LT(std::abs(p.y - layout->pieces.front().y), static_cast<float>(p.pixelSize) / 2)
                << "one line";
        }
        EXPECT_EQ(LitOutside(label->gameObject()), 0);
        label->gameObject()->SetActive(false);
    }
}

TEST_F(HostileTextTest, AOneLineTextIsCutWithAnEllipsisAtItsWidthHoweverLong) {
    if (!renderer->textPainter().fonts().HasAnyFont()) GTEST_SKIP() << "no font installed";
    std::vector<Hostile> texts = HostileTexts();
    texts.push_back({"10,000 letters", std::string(10000, 'W'), ""});
    std::string spaced;
    while (spaced.size() < 10000) spaced += "ab ";
    texts.push_back({"10,000 characters with spaces", spaced, ""});
    std::string tags;
    while (tags.size() < 10000) tags += "<b>\x1b\xFF";
    texts.push_back({"10,000 characters of tags, controls and stray bytes", tags, ""});
    texts.push_back({"line breaks", "one\ntwo\r\nthree", "one" + MARK + "two" + MARK + MARK + "three"});

    const Vector2 size{300, 80};
    for (const auto& h : texts) {
        SCOPED_TRACE(h.name);
        auto* label = Label(h.text, HorizontalWrapMode::Ellipsis, size);
        const auto start = std::chrono::steady_clock::now();
        const auto* layout = Drawn(label);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ASSERT_TRUE(layout);
        ASSERT_FALSE(layout->pieces.empty());
        const float scale = static_cast<float>(layout->pieces.front().pixelSize) / FONT_SIZE;
        const float width = size.x * scale;
        float right = 0;
        std::size_t bytes = 0;
        for (const auto& p : layout->pieces) {
            right = std::max(right, p.x + static_cast<float>(p.w));
            bytes += p.text.size();
            // One line: the pieces' tops differ only by their fonts' ascents.
            EXPECT_LT(std::abs(p.y - layout->pieces.front().y), static_cast<float>(p.pixelSize) / 2)
                << "one line";
            EXPECT_LE(static_cast<float>(p.textureW), width + 2) << "no texture wider than the text";
        }
        EXPECT_LE(right, width + 1);
        EXPECT_EQ(LitOutside(label->gameObject()), 0);
        label->gameObject()->SetActive(false);
        const std::string shown = Shown(*layout);
        if (shown == h.shown) continue;  // short enough to be whole
        // Cut: a start of what a wide line shows, then the ellipsis.
        EXPECT_EQ(layout->pieces.back().text, ELLIPSIS) << shown;
        const std::string head = shown.substr(0, shown.size() - ELLIPSIS.size());
        if (!h.shown.empty()) {
            EXPECT_EQ(h.shown.substr(0, head.size()), head);
        }
        EXPECT_LT(bytes, 200u) << "only what is shown is laid out and drawn";
        EXPECT_LT(ms, 1000) << "the first frame of the text";
    }
}
