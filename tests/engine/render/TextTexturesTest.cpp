// Rendered text is kept: a piece of text is rendered once however many texts show it and however often
// they are drawn, a new string renders only its new pieces, a new colour renders the text anew but a fade
// renders nothing, and the kept textures are let go once no text shows them.
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Text.h"

using namespace rendertest;

namespace {
class TextTexturesTest : public HeadlessFixture {
protected:
    Text* Label(const std::string& name, const std::string& text, Vector2 pos) {
        auto* t = Make(name, canvas, pos, {900, 120})->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(56);
        t->SetAlignment(TextAnchor::MiddleCenter);
        return t;
    }
    TextTextures& cache() { return renderer->textPainter().textures(); }
    // Counts the pixels of the last drawn frame that differ at all from the background 0x12141C,
    // so even faint text counts. The rectangle is not clipped here and must lie within the
    // surface.
    int LitPixels(GameObject* go) {
        Canvas::ForceUpdateCanvases();
        const engine::Rect r = RT(go)->WorldRect();
        const auto px = renderer->ReadPixels();
        int lit = 0;
        for (int y = static_cast<int>(renderer->height() - r.yMax()); y < renderer->height() - r.y; ++y)
            for (int x = static_cast<int>(r.x); x < r.xMax(); ++x)
                lit += (px[static_cast<std::size_t>(y * renderer->width() + x)] & 0xFFFFFFu) != 0x12141Cu;
        return lit;
    }
    // Blue is not tested. The green used below comes out near (26, 230, 51) and counts, while a
    // pixel with red of 100 or more does not.
    static int Greenish(const std::vector<std::uint32_t>& px) {
        int n = 0;
        for (auto p : px) n += ((p >> 8) & 255) > 150 && ((p >> 16) & 255) < 100;
        return n;
    }
};
}  // namespace

TEST_F(TextTexturesTest, APieceIsRenderedOnceForEveryTextThatShowsItAndEveryFrame) {
    // The counts below rest on text being rendered, which takes a font.
    if (!renderer->textPainter().fonts().HasAnyFont()) GTEST_SKIP() << "no font installed";
    auto* first = Label("First", "Upgrade <b>now</b>", {0, 300});
    world.RunFrame();
    const auto once = cache().rendered();
    EXPECT_EQ(once, 2) << "one piece a word (the bold one in the bold font)";

    auto* second = Label("Second", "Upgrade <b>now</b>", {0, -300});
    auto* spinner = Make("Spinner", canvas, {0, -700}, {100, 100}, true);
    for (int i = 0; i < 10; ++i) {
        RT(spinner)->SetLocalRotation(static_cast<float>(i) * 10);  // every frame is drawn
        world.RunFrame();
    }
    // Eleven frames and two texts later the count is still 2, as the second text shows the same
    // pieces in the same style.
    EXPECT_EQ(cache().rendered(), once);
    EXPECT_GT(LitPixels(first->gameObject()), 200);
    EXPECT_GT(LitPixels(second->gameObject()), 200);
}

TEST_F(TextTexturesTest, ANewStringOrColourRendersAnewAndAFadeRendersNothing) {
    if (!renderer->textPainter().fonts().HasAnyFont()) GTEST_SKIP() << "no font installed";
    auto* clicks = Label("Clicks", "Clicks: 1", {0, 0});
    world.RunFrame();
    const auto before = cache().rendered();
    clicks->SetText("Clicks: 2");
    world.RunFrame();
    EXPECT_EQ(cache().rendered(), before + 1) << "only the number is new";

    EXPECT_EQ(Greenish(renderer->ReadPixels()), 0);
    clicks->SetColor({0.1f, 0.9f, 0.2f, 1});
    world.RunFrame();
    // One render for "2" and two for the recoloured "Clicks:" and "2" make 3.
    EXPECT_EQ(cache().rendered(), before + 3) << "both pieces in the new colour";
    EXPECT_GT(Greenish(renderer->ReadPixels()), 100);

    const auto drawn = renderer->framesDrawn();
    const int opaque = LitPixels(clicks->gameObject());
    for (float a : {0.8f, 0.5f, 0.2f}) {
        clicks->SetColor({0.1f, 0.9f, 0.2f, a});
        world.RunFrame();
    }
    // Shows that each fade step was really drawn; frames left out would also leave the render
    // count unchanged.
    EXPECT_EQ(renderer->framesDrawn(), drawn + 3);
    EXPECT_EQ(cache().rendered(), before + 3) << "the alpha is applied as the texture is drawn";
    // At alpha 0.2 green is about 0.2 * 230 + 0.8 * 20 = 62, far below what Greenish asks for, yet
    // still unlike the background for LitPixels.
    EXPECT_EQ(Greenish(renderer->ReadPixels()), 0) << "faded into the background";
    EXPECT_GT(LitPixels(clicks->gameObject()), opaque / 2);
}

TEST_F(TextTexturesTest, TheCacheKeepsOnlyWhatIsShown) {
    if (!renderer->textPainter().fonts().HasAnyFont()) GTEST_SKIP() << "no font installed";
    auto* timer = Label("Timer", "Ends in 0", {0, 0});
    Label("Title", "Battle", {0, 400});
    world.RunFrame();
    const auto shown = cache().size();
    // The four pieces are "Ends", "in", "0" and "Battle".
    EXPECT_EQ(shown, 4u);
    std::size_t most = 0;
    for (int i = 1; i <= 300; ++i) {
        timer->SetText("Ends in " + std::to_string(i));
        world.RunFrame();
        // Measured after the frame, so the number just replaced must be gone by then; a cache that
        // kept them all would grow to 304.
        most = std::max(most, cache().size());
    }
    EXPECT_EQ(most, shown) << "the old numbers are let go at the end of each frame";

    // A text that goes away: its layout is dropped after a while unused, then its textures.
    timer->gameObject()->SetActive(false);
    // 130 frames outlast the time an unused layout is kept. Of the four pieces only "Battle" is
    // still shown.
    world.RunFrames(130);
    EXPECT_EQ(cache().size(), 1u);
}
