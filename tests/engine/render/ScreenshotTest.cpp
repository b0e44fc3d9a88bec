/*
 * Draws small scenes and judges them by the pixels that come back, through a saved PNG or straight
 * from ReadPixels. The tests place objects on the canvas, run a frame, and then look at single
 * pixels or let Pixels count colours inside the rectangle that PixelRect finds. A frame has to run
 * between a change to the scene and the reading, or the pixels still show the old one. The surface
 * is 540 by 960 and shows two canvas units per pixel until a test resizes it.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "HeadlessFixture.h"
#include "engine/render/FontChain.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace rendertest;

namespace {
class Headless : public HeadlessFixture {
protected:
    GameObject* Rect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        return Make(name, parent, pos, size);
    }
    Text* Label(const std::string& name, const std::string& text, Vector2 pos) {
        auto* t = Rect(name, canvas, pos, {900, 120})->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(64);
        t->SetAlignment(TextAnchor::MiddleCenter);
        return t;
    }
    // Screen-space rectangle of an object in pixel rows from the top (as the PNG is stored).
    SDL_Rect PixelRect(GameObject* go) {
        Canvas::ForceUpdateCanvases();
        const engine::Rect r = RT(go)->WorldRect();
        // WorldRect counts y upwards from the bottom, so the top row is the height less yMax: a
        // 900 by 120 label at (0, 500) spans y 700 to 760 and starts at row 200.
        return {static_cast<int>(r.x), static_cast<int>(renderer->height() - r.yMax()),
                static_cast<int>(r.width), static_cast<int>(r.height)};
    }
    // Allows 2 steps per channel around (18, 20, 28), so small rounding differences do not count
    // as content; alpha is ignored.
    static bool IsBackground(std::uint32_t px) {
        const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
        return std::abs(r - 18) <= 2 && std::abs(g - 20) <= 2 && std::abs(b - 28) <= 2;
    }
    struct Count {
        int lit = 0;  // pixels that are not the background
        int reddish = 0;
    };
    // Clips the rectangle to the surface, so one that hangs over an edge counts only its visible
    // part. The buffer must hold rows of the renderer's current width with no padding between
    // them.
    Count Pixels(const std::vector<std::uint32_t>& px, SDL_Rect r) {
        Count c;
        for (int y = std::max(0, r.y); y < std::min(renderer->height(), r.y + r.h); ++y)
            for (int x = std::max(0, r.x); x < std::min(renderer->width(), r.x + r.w); ++x) {
                const auto p = px[static_cast<std::size_t>(y * renderer->width() + x)];
                if (!IsBackground(p)) ++c.lit;
                if (((p >> 16) & 255) > 150 && ((p >> 8) & 255) < 90) ++c.reddish;
            }
        return c;
    }
};
}  // namespace

TEST_F(Headless, TextInEnglishUkrainianAndHindiIsDrawnInItsRectangle) {
    auto* en = Label("English", "Battle begins", {0, 500});
    auto* ua = Label("Ukrainian", "Бій починається", {0, 200});
    auto* hi = Label("Hindi", "युद्ध शुरू होता है", {0, -100});
    auto* empty = Rect("Empty", canvas, {0, -500}, {900, 120});
    world.RunFrame();
    const auto file = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "languages.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));

    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // One known format however the PNG was stored, so that each pixel reads as 0xAARRGGBB, as the
    // shifts in Pixels expect.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    ASSERT_NE(argb, nullptr);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(argb->w * argb->h));
    // Copied row by row because a surface's pitch may be more than width * 4 bytes.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&px[static_cast<std::size_t>(y * argb->w)],
                    static_cast<char*>(argb->pixels) + y * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    EXPECT_EQ(argb->w, 540);
    EXPECT_EQ(argb->h, 960);
    SDL_FreeSurface(argb);

    for (auto* t : {en, ua, hi}) {
        const int lit = Pixels(px, PixelRect(t->gameObject())).lit;
        EXPECT_GT(lit, 400) << t->gameObject()->name() << " has text pixels";
    }
    EXPECT_EQ(Pixels(px, PixelRect(empty)).lit, 0) << "nothing drawn where there is no text";
    // The Devanagari came from the Devanagari font, not from missing-glyph boxes of the first font.
    FontChain fonts;
    // FamilyFor gives an index into families(). U+092F is the first letter of the Hindi label and
    // U+0411 that of the Ukrainian one.
    EXPECT_EQ(fonts.families()[static_cast<std::size_t>(fonts.FamilyFor(0x092F))].name,
              "Noto Sans Devanagari");
    EXPECT_EQ(fonts.families()[static_cast<std::size_t>(fonts.FamilyFor(0x0411))].name, "DejaVu Sans");
}

TEST_F(Headless, ImagesAreColouredClippedAndFilled) {
    auto* red = Rect("Red", canvas, {-200, 0}, {200, 200})->AddComponent<Image>();
    red->SetColor({1, 0, 0, 1});
    auto* mask = Rect("Mask", canvas, {200, 0}, {200, 200});
    mask->AddComponent<RectMask2D>();
    auto* big = Rect("Big", mask, {0, 0}, {600, 600})->AddComponent<Image>();
    big->SetColor({1, 0, 0, 1});
    auto* half = Rect("Half", canvas, {0, 400}, {400, 100})->AddComponent<Image>();
    half->SetColor({1, 0, 0, 1});
    half->SetType(Image::Type::Filled);
    half->SetFillMethod(Image::FillMethod::Horizontal);
    half->SetFillAmount(0.5f);
    world.RunFrame();
    const auto px = renderer->ReadPixels();
    const SDL_Rect r = PixelRect(red->gameObject());
    EXPECT_GT(Pixels(px, r).reddish, r.w * r.h * 9 / 10);
    // The big image is cut to its mask: nothing red just outside it.
    const SDL_Rect m = PixelRect(mask);
    EXPECT_GT(Pixels(px, m).reddish, m.w * m.h * 9 / 10);
    // Unclipped, the 300-pixel image would reach 100 pixels past the mask on each side, so this
    // strip from 40 to 10 pixels above it would be red.
    EXPECT_EQ(Pixels(px, {m.x, m.y - 40, m.w, 30}).reddish, 0);
    const SDL_Rect h = PixelRect(half->gameObject());
    // The bar is 200 pixels wide: columns 0 to 97 must be mostly red and 102 to 199 free of it.
    // The gap around the middle leaves out the edge of the fill.
    EXPECT_GT(Pixels(px, {h.x, h.y, h.w / 2 - 2, h.h}).reddish, (h.w / 2 - 2) * h.h * 9 / 10);
    EXPECT_EQ(Pixels(px, {h.x + h.w / 2 + 2, h.y, h.w / 2 - 2, h.h}).reddish, 0);
    // Half alpha blends with the background.
    red->SetColor({1, 0, 0, 0.5f});
    world.RunFrame();
    const auto mid =
        renderer->ReadPixels()[static_cast<std::size_t>((r.y + r.h / 2) * renderer->width() + r.x + r.w / 2)];
    // Red 255 at half alpha over 18 gives 136.5; the integer division makes it 136, with 3 steps
    // allowed for rounding.
    EXPECT_NEAR(static_cast<int>((mid >> 16) & 255), (255 + 18) / 2, 3);
}

TEST_F(Headless, AMissingSpriteDrawsThePlaceholderAndLogsItsPathOnce) {
    LogCapture log;
    auto* img = Rect("Icon", canvas, {0, 0}, {200, 200})->AddComponent<Image>();
    img->SetSprite(Sprite::FromFile("/nonexistent/sword.png", "Sprites/sword"));
    // Three frames, so that an error logged on each draw would be counted more than once.
    world.RunFrames(3);
    EXPECT_EQ(log.CountErrors(), 1);
    EXPECT_TRUE(log.ContainsError("Sprites/sword"));
    const auto px = renderer->ReadPixels();
    Count c = Pixels(px, PixelRect(img->gameObject()));
    EXPECT_GT(c.lit, 0);
    EXPECT_THROW(Sprite::Load("Sprites/definitely-missing"), ResourceNotFoundError);
}

TEST_F(Headless, ASpriteFileIsLoadedWithItsSize) {
    const auto file = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "sprite.png";
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF00FF00u);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
    auto* img = Rect("Icon", canvas, {0, 0}, {200, 100})->AddComponent<Image>();
    img->SetSprite(Sprite::FromFile(file));
    world.RunFrame();
    EXPECT_EQ(img->sprite()->size(), (Vector2{8, 4}));
    const auto px = renderer->ReadPixels();
    // Row 480, column 270 is the middle of the surface, where the image is centred.
    const auto centre = px[static_cast<std::size_t>(480 * 540 + 270)];
    EXPECT_EQ(centre & 0x00FFFFFFu, 0x0000FF00u);
}

TEST_F(Headless, RotatedTextAndResizingKeepDrawing) {
    auto* t = Label("Title", "Щит", {0, 0});
    RT(t->gameObject())->SetLocalRotation(90);
    t->SetOutline({0, 0, 0, 1}, 2);
    t->SetShadow({0, 0, 0, 0.5f});
    world.RunFrame();
    EXPECT_EQ(renderer->graphicsDrawn(), 1);
    renderer->Resize(270, 480);
    world.RunFrame();
    EXPECT_EQ(Screen::width(), 270);
    // 540 pixels show 1080 units, so 270 pixels give 270 / 1080 = 0.25.
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), 0.25f, 1e-4f);
    const auto px = renderer->ReadPixels();
    int lit = 0;
    for (auto p : px) lit += !IsBackground(p);
    EXPECT_GT(lit, 50);
}
