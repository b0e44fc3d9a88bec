// The renderer draws what changed: a still scene is drawn once, any change to what shows draws it again,
// a screenshot always draws, and a frame drawn partly from the kept layer has the pixels of a whole one.
#include <gtest/gtest.h>

#include <functional>

#include "HeadlessFixture.h"
#include "engine/materials/CardEffects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace rendertest;

namespace {
class FrameSkip : public HeadlessFixture {
public:
    using HeadlessFixture::canvas;
    using HeadlessFixture::Make;
    FrameSkip() {
        background = Make("Background", canvas, {0, 0}, {1080, 1920}, true)->GetComponent<Image>();
        background->SetColor({0.2f, 0.25f, 0.3f, 1});
        panel = Make("Panel", canvas, {0, 400}, {800, 600}, true)->GetComponent<Image>();
        panel->SetColor({0.5f, 0.3f, 0.2f, 0.7f});
        mask = Make("Mask", canvas, {0, -300}, {600, 400});
        mask->AddComponent<RectMask2D>();
        group = mask->AddComponent<CanvasGroup>();
        row = Make("Row", mask, {0, 0}, {500, 200}, true)->GetComponent<Image>();
        row->SetColor({0.9f, 0.9f, 0.2f, 1});
        label = Make("Label", canvas, {0, 400}, {800, 150})->AddComponent<Text>();
        label->SetText("Battle <color=#ffcc00>begins</color>");
        label->SetFontSize(64);
        label->SetAlignment(TextAnchor::MiddleCenter);
        card = Make("Card", canvas, {300, -700}, {200, 300}, true)->GetComponent<Image>();
        card->SetMaterial(CardEffects::CreateMaterial());
        card->InstanceMaterial();
        badge = Make("Badge", canvas, {-300, -700}, {120, 120}, true)->GetComponent<Image>();
        badge->SetColor({0.7f, 0.3f, 0.8f, 1});
    }
    ~FrameSkip() override { Time::SetTimeScale(1); }

    // The pixels a renderer made now draws for the scene in one go.
    std::vector<std::uint32_t> WholeDrawing() {
        Renderer fresh(RendererOptions{true, renderer->width(), renderer->height(), "fresh", kBackground});
        fresh.DrawFrame();
        return fresh.ReadPixels();
    }
    // Makes the change on a scene at rest and draws a frame: it is drawn once, the change shows and the
    // pixels are those of the whole scene drawn in one go. Returns the graphics painted one by one for it.
    std::int64_t ExpectDrawnOnceAsAWhole(const std::function<void(FrameSkip&)>& change) {
        world.RunFrames(3);
        const auto before = renderer->framesDrawn();
        const auto painted = renderer->graphicsPainted();
        const auto pixels = renderer->ReadPixels();
        change(*this);
        world.RunFrame();
        EXPECT_EQ(renderer->framesDrawn(), before + 1);
        EXPECT_GT(Differing(renderer->ReadPixels(), pixels), 0) << "the change shows";
        EXPECT_EQ(Differing(renderer->ReadPixels(), WholeDrawing()), 0);
        return renderer->graphicsPainted() - painted;
    }
    static int Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        if (a.size() != b.size()) return -1;
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }

    Image* background = nullptr;
    Image* panel = nullptr;
    GameObject* mask = nullptr;
    CanvasGroup* group = nullptr;
    Image* row = nullptr;
    Text* label = nullptr;
    Image* card = nullptr;
    Image* badge = nullptr;
};
}  // namespace

TEST_F(FrameSkip, AStillSceneIsDrawnOnceAndAScreenshotAlwaysDraws) {
    world.RunFrames(10);
    EXPECT_EQ(renderer->framesDrawn(), 1);
    EXPECT_EQ(renderer->graphicsDrawn(), 6);
    const auto still = renderer->ReadPixels();
    EXPECT_EQ(Differing(still, WholeDrawing()), 0) << "the surface keeps the drawn frame";

    const auto file = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "frame-skip.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    EXPECT_EQ(renderer->framesDrawn(), 2);
    EXPECT_EQ(Differing(renderer->ReadPixels(), still), 0);
    world.RunFrames(3);
    EXPECT_EQ(renderer->framesDrawn(), 2);
}

TEST_F(FrameSkip, EachChangeThatShowsDrawsOneFrameAgainWithTheWholeFramesPixels) {
    struct Case {
        const char* name;
        std::function<void(FrameSkip&)> change;
    };
    const Case cases[] = {
        {"image colour",
         [](FrameSkip& t) {
             t.panel->SetColor({0.5f, 0.3f, 0.2f, 0.6f});
         }},
        {"image tint",
         [](FrameSkip& t) {
             t.badge->SetTint({0.8f, 0.8f, 0.8f, 1});
         }},
        {"fill amount",
         [](FrameSkip& t) {
             t.badge->SetType(Image::Type::Filled);
             t.badge->SetFillAmount(0.4f);
         }},
        {"text string", [](FrameSkip& t) { t.label->SetText("Battle <color=#ffcc00>ends</color>"); }},
        {"text colour",
         [](FrameSkip& t) {
             t.label->SetColor({0.2f, 1, 0.4f, 1});
         }},
        {"text outline colour",
         [](FrameSkip& t) {
             t.label->SetOutline({1, 0, 0, 1}, 2);
         }},
        {"text shadow offset",
         [](FrameSkip& t) {
             t.label->SetShadow({0, 0, 0, 0.5f}, {6, -6});
         }},
        {"rotation", [](FrameSkip& t) { RT(t.badge->gameObject())->SetLocalRotation(30); }},
        {"group alpha", [](FrameSkip& t) { t.group->SetAlpha(0.5f); }},
        {"position below a mask",
         [](FrameSkip& t) {
             RT(t.row->gameObject())->SetAnchoredPosition({0, 150});
         }},
        {"mask size",
         [](FrameSkip& t) {
             RT(t.mask)->SetSizeDelta({600, 100});
         }},
        {"card effect value",
         [](FrameSkip& t) {
             t.card->material()->SetInt(CardEffects::ColorImage_Enabled, 1);
             t.card->material()->SetColor(CardEffects::ColorImage_Color, Color(1, 0.25f, 0.25f, 0.8f));
         }},
        {"new object",
         [](FrameSkip& t) {
             t.Make("Extra", t.canvas, {0, 0}, {50, 50}, true);
         }},
        {"hidden object", [](FrameSkip& t) { t.panel->gameObject()->SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectDrawnOnceAsAWhole(c.change);
        const auto drawn = renderer->framesDrawn();
        world.RunFrames(2);
        EXPECT_EQ(renderer->framesDrawn(), drawn) << "and once drawn, it stays still";
    }
}

TEST_F(FrameSkip, MovingCardEffectsDrawEveryFrameWhileGameTimeGoesOn) {
    for (const char* effect : {CardEffects::Hologram_Enabled, CardEffects::Select_Enabled}) {
        SCOPED_TRACE(effect);
        auto& m = *card->material();
        m.SetInt(CardEffects::Hologram_Enabled, 0);
        m.SetInt(CardEffects::Select_Enabled, 0);
        m.SetFloat(CardEffects::Select_Interpolate, 1);
        m.SetInt(effect, 1);
        Time::SetTimeScale(1);
        world.RunFrames(2);
        const auto before = renderer->framesDrawn();
        world.RunFrames(5);
        EXPECT_EQ(renderer->framesDrawn(), before + 5);
        EXPECT_EQ(Differing(renderer->ReadPixels(), WholeDrawing()), 0);
        Time::SetTimeScale(0);  // a paused game: the effect stands still
        world.RunFrames(2);
        const auto paused = renderer->framesDrawn();
        world.RunFrames(5);
        EXPECT_EQ(renderer->framesDrawn(), paused);
    }
}

TEST_F(FrameSkip, OnlyTheChangedEndOfTheListIsDrawnOneByOne) {
    // The badge is drawn last: turning it every frame leaves the rest of the list as it was.
    for (int i = 0; i < 3; ++i) {
        RT(badge->gameObject())->SetLocalRotation(10.f * static_cast<float>(i));
        world.RunFrame();
    }
    const auto painted = renderer->graphicsPainted();
    RT(badge->gameObject())->SetLocalRotation(45);
    world.RunFrame();
    EXPECT_EQ(renderer->graphicsPainted() - painted, 1);
    EXPECT_EQ(Differing(renderer->ReadPixels(), WholeDrawing()), 0);
    // A change further up draws from there on, and the next frame's pixels are still whole.
    panel->SetColor({0.1f, 0.6f, 0.2f, 0.7f});
    world.RunFrame();
    EXPECT_EQ(Differing(renderer->ReadPixels(), WholeDrawing()), 0);
    RT(badge->gameObject())->SetLocalRotation(50);
    world.RunFrame();
    EXPECT_EQ(Differing(renderer->ReadPixels(), WholeDrawing()), 0);
}

TEST_F(FrameSkip, AResizedSurfaceDrawsAgain) {
    world.RunFrames(3);
    const auto before = renderer->framesDrawn();
    renderer->Resize(270, 480);
    world.RunFrame();
    EXPECT_EQ(renderer->framesDrawn(), before + 1);
    EXPECT_EQ(Differing(renderer->ReadPixels(), WholeDrawing()), 0);
}

TEST_F(FrameSkip, ABackdropThatLeavesAnEdgeUncoveredIsDrawnOverTheClearedBackground) {
    // A backdrop over the whole screen needs no clear under it; one that leaves an edge does.
    struct Case {
        const char* name;
        Vector2 position;
        std::uint32_t edge;  // the leftmost pixel column
    };
    const Case cases[] = {
        {"covering", {0, 0}, 0xFF33404Du},
        {"two pixels short", {4, 0}, 0xFF12141Cu},
    };
    background->gameObject()->SetActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RT(background->gameObject())->SetAnchoredPosition(c.position);
        world.RunFrame();
        const auto px = renderer->ReadPixels();
        EXPECT_EQ(px[static_cast<std::size_t>(100 * renderer->width())], c.edge);
        EXPECT_EQ(px[static_cast<std::size_t>(900 * renderer->width())], c.edge);
    }
}

TEST_F(FrameSkip, ASmallChangeIsDrawnOnlyWhereItIsWithTheWholeFramesPixels) {
    // Each change leaves most of the screen as it was: only the rectangles of what changed, as it was and
    // as it is, are drawn again; what a graphic draws outside its own rectangle (a text running past it,
    // a shadow, the select outline) is part of where it changed. A change of order draws the whole frame.
    struct Case {
        const char* name;
        std::function<void(FrameSkip&)> change;
        bool inPart;  // drawn only where it changed
    };
    const Case cases[] = {
        {"badge moved away", [](FrameSkip& t) { RT(t.badge->gameObject())->SetAnchoredPosition({-300, 700}); }, true},
        {"badge hidden", [](FrameSkip& t) { t.badge->gameObject()->SetActive(false); }, true},
        {"badge shown again", [](FrameSkip& t) { t.badge->gameObject()->SetActive(true); }, true},
        {"text running past its rectangle",
         [](FrameSkip& t) {
             t.label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
             t.label->SetText("Battle begins, and the cards fly past the edge");
         },
         true},
        {"text shorter again", [](FrameSkip& t) { t.label->SetText("Battle"); }, true},
        {"text shadow far below", [](FrameSkip& t) { t.label->SetShadow({0, 0, 0, 1}, {0, -120}); }, true},
        {"select outline around the card",
         [](FrameSkip& t) {
             t.card->material()->SetInt(CardEffects::Select_Enabled, 1);
             t.card->material()->SetFloat(CardEffects::Select_Interpolate, 1);
         },
         true},
        {"select outline gone", [](FrameSkip& t) { t.card->material()->SetInt(CardEffects::Select_Enabled, 0); }, true},
        {"panel drawn over the text", [](FrameSkip& t) { t.panel->gameObject()->SetSiblingIndex(4); }, false},
    };
    Time::SetTimeScale(0);  // the select outline's pulse stands still
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto paintedNow = ExpectDrawnOnceAsAWhole(c.change);
        if (c.inPart)
            EXPECT_LT(paintedNow, renderer->graphicsDrawn());
        else
            EXPECT_EQ(paintedNow, renderer->graphicsDrawn());
    }
}
