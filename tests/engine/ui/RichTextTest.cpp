/*
 * Checks how tagged text is split into runs of one style each, and how the tags are stripped for
 * plain reading. Each case gives an input and the runs expected when parsing starts at size 14 in
 * white. Tags take effect as properly nested, closed pairs with a known name and a valid value;
 * otherwise they stay in the text as written.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {
const Color kRed = Color::FromRGBA(0xff0000ff);
const Color kWhite = Color::White();

struct Piece {
    std::string text;
    int size;
    Color color;
    // Defaults to false, so a case names it only where bold is expected.
    bool bold = false;
};
struct RichCase {
    const char* name;
    const char* input;
    std::vector<Piece> runs;
};
void PrintTo(const RichCase& c, std::ostream* os) { *os << c.name; }
}  // namespace

class RichTextParsing : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParsing, RunsCarryTheNestedStyles) {
    const auto runs = RichText::Parse(GetParam().input, {14, kWhite});
    // An assertion and not an expectation, because the loop indexes both lists and must not run
    // when their lengths differ.
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& want = GetParam().runs[i];
        EXPECT_EQ(runs[i].text, want.text) << i;
        EXPECT_EQ(runs[i].style.size, want.size) << i;
        EXPECT_EQ(runs[i].style.color, want.color) << i;
        EXPECT_EQ(runs[i].style.bold, want.bold) << i;
    }
}

// In the misnested case, the closing b arrives while size is the innermost open tag, so it becomes
// text at size 9; the closing size then matches, and the opening b, never closed, goes back to
// text at 14. Short hex doubles each digit, so #f00 is #ff0000, and a fourth pair is the alpha,
// 0x80 = 128 of 255. Sizes are rounded, 37.5 to 38 and 10.49 to 10, while 0.4 would give 0 and
// leaves the tag as text.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParsing,
    ::testing::Values(
        RichCase{"Plain", "Attack!", {{"Attack!", 14, kWhite}}},
        RichCase{"SizeAndColourNested",
                 "a<color=#FF0000>b<size=30>c</size>d</color>e",
                 {{"a", 14, kWhite}, {"b", 14, kRed}, {"c", 30, kRed}, {"d", 14, kRed}, {"e", 14, kWhite}}},
        RichCase{"ColourInsideSize",
                 "<size=20><color=red>x</color>y</size>",
                 {{"x", 20, kRed}, {"y", 20, kWhite}}},
        RichCase{"AlphaAndShortHex",
                 "<color=#ff000080>h</color><color=#f00>s</color>",
                 {{"h", 14, {1, 0, 0, 128 / 255.f}}, {"s", 14, kRed}}},
        RichCase{"BoldInsideColour", "<color=#ff0000><b>B</b></color>", {{"B", 14, kRed, true}}},
        RichCase{"UnclosedTagIsText", "<size=20>big", {{"<size=20>big", 14, kWhite}}},
        RichCase{"StrayCloseIsText", "x</color>y", {{"x</color>y", 14, kWhite}}},
        RichCase{
            "MisnestedCloseIsText", "<b><size=9>x</b></size>", {{"<b>", 14, kWhite}, {"x</b>", 9, kWhite}}},
        RichCase{"BadValuesAreText",
                 "<size=big>a</size><color=#12>b</color>",
                 {{"<size=big>a</size><color=#12>b</color>", 14, kWhite}}},
        // The level-up title sizes its numbers by a fraction of the font size.
        RichCase{"FractionalSizesRoundToWholePixels",
                 "<size=37.5>a</size><size=10.49>b</size><size=40.>c</size>",
                 {{"a", 38, kWhite}, {"b", 10, kWhite}, {"c", 40, kWhite}}},
        RichCase{"SizesThatRoundToNothingAreText", "<size=0.4>a</size>", {{"<size=0.4>a</size>", 14, kWhite}}},
        RichCase{"UnknownTagsAreText", "<u>x</u> 1 < 2", {{"<u>x</u> 1 < 2", 14, kWhite}}},
        RichCase{"CyrillicAndDevanagariPassThrough",
                 "<color=red>Щит</color> ढाल",
                 {{"Щит", 14, kRed}, {" ढाल", 14, kWhite}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextStrip, ShowsWhatAReaderSees) {
    EXPECT_EQ(RichText::Strip("<color=#00ff00>+<size=40>5</size></color> HP"), "+5 HP");
    // Strip keeps an unclosed tag, in line with the parser, which treats it as text.
    EXPECT_EQ(RichText::Strip("<b>open"), "<b>open");
}
