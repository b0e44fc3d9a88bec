/*
 * Draws cards into a headless renderer and checks the pixels read back, to see that effects show
 * where they should. The fixture writes the card art, loads it as a sprite and builds cards from
 * it; a test sets effect values on their materials, runs a frame and reads the pixels. PixelRect
 * then finds a card on the surface, and its pixels are sorted by colour. Bounds are counts and
 * ratios, often against an untouched card in the same frame, so no stored picture is compared.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/materials/CardEffects.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIGraph.h"
#include "tests/engine/render/CardArtPicture.h"

using namespace engine;

namespace {

const std::filesystem::path kShots = std::filesystem::path(GAME_BINARY_DIR) / "screenshots";

std::filesystem::path MakeCardArt() { return rendertest::WriteCardArtPng(kShots / "card-art.png"); }

class CardEffectsScreenshot : public ::testing::Test {
protected:
    CardEffectsScreenshot() {
        world.AddSystem(renderer);
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        art = Sprite::FromFile(MakeCardArt(), "Sprites/CardArt");
    }
    // The UI graph and Screen are shared by the whole process, so both are emptied here or the
    // next test would start with these cards.
    ~CardEffectsScreenshot() override {
        UIGraph::Shared().Clear();
        Screen::Reset();
    }
    Image* Card(const std::string& name, Vector2 at) {
        auto* go = GameObject::CreateWith<RectTransform>(name, canvas);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta({280, 420});
        auto* image = go->AddComponent<Image>();
        image->SetSprite(art);
        // One card often serves as the plain reference for another, so cards must not share a
        // material: a value set on one would show on both.
        image->SetMaterial(CardEffects::CreateMaterial());
        image->InstanceMaterial();
        return image;
    }
    // World y runs up and pixel rows run down, so the rectangle's top edge becomes its first row:
    // with a height of 960, a yMax of 700 gives row 260. Layout is brought up to date first.
    SDL_Rect PixelRect(Image* image) {
        Canvas::ForceUpdateCanvases();
        const Rect r = static_cast<RectTransform*>(image->transform())->WorldRect();
        return {static_cast<int>(std::lround(r.x)),
                static_cast<int>(std::lround(renderer->height() - r.yMax())),
                static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    }
    struct Tally {
        int pixels = 0, background = 0, gold = 0;
        double red = 0, blue = 0;
    };
    // Clips the rectangle to the surface, so one that sticks out yields fewer pixels instead of
    // reading past the buffer. Red and blue are summed over non-background pixels only.
    Tally Count(const std::vector<std::uint32_t>& px, SDL_Rect r) const {
        Tally t;
        for (int y = std::max(0, r.y); y < std::min(renderer->height(), r.y + r.h); ++y)
            for (int x = std::max(0, r.x); x < std::min(renderer->width(), r.x + r.w); ++x) {
                const auto p = px[static_cast<std::size_t>(y * renderer->width() + x)];
                const int R = (p >> 16) & 255, G = (p >> 8) & 255, B = p & 255;
                ++t.pixels;
                // The clear colour in bytes, give or take 3: 0.07 * 255 is about 18, 0.08 * 255
                // about 20 and 0.11 * 255 about 28.
                if (std::abs(R - 18) <= 3 && std::abs(G - 20) <= 3 && std::abs(B - 28) <= 3) {
                    ++t.background;
                    continue;
                }
                // The disc in the card art (240, 190, 60) passes this test too, so gold tells of
                // an outline only in strips outside a card.
                if (R > 180 && G > 130 && B < 110) ++t.gold;
                t.red += R;
                t.blue += B;
            }
        return t;
    }

    World world;
    std::shared_ptr<Renderer> renderer = std::make_shared<Renderer>(
        RendererOptions{true, 1080, 960, "card effects", {0.07f, 0.08f, 0.11f, 1}});
    GameObject* canvas;
    std::shared_ptr<Sprite> art;
};

TEST_F(CardEffectsScreenshot, TintDissolveAtHalfAndSelectOutlineShowOnACard) {
    auto* plain = Card("Plain", {-350, 0});
    auto* card = Card("Effects", {0, 0});
    auto* shiny = Card("Shiny", {350, 0});
    auto& m = *card->material();
    m.SetInt(CardEffects::ColorImage_Enabled, 1);
    m.SetColor(CardEffects::ColorImage_Color, Color(1, 0.25f, 0.25f, 0.8f));
    m.SetInt(CardEffects::Dissolve_Enabled, 1);
    m.SetFloat(CardEffects::Dissolve_Interpolate, 0.5f);
    m.SetInt(CardEffects::Select_Enabled, 1);
    m.SetFloat(CardEffects::Select_Interpolate, 1);
    auto& s = *shiny->material();
    s.SetInt(CardEffects::Glare_Enabled, 1);
    s.SetFloat(CardEffects::Glare_Interpolate, 0.5f);
    s.SetInt(CardEffects::Hologram_Enabled, 1);
    s.SetInt(CardEffects::Mask_Enabled, 1);
    s.SetFloat(CardEffects::Mask_Height, 0.8f);
    world.RunFrame();
    ASSERT_TRUE(renderer->SaveScreenshot(kShots / "card-effects.png"));
    const auto px = renderer->ReadPixels();

    const SDL_Rect pr = PixelRect(plain), cr = PixelRect(card), sr = PixelRect(shiny);
    const Tally p = Count(px, pr), c = Count(px, cr), sh = Count(px, sr);
    EXPECT_LT(p.background, p.pixels / 100) << "the plain card covers its rectangle";
    EXPECT_GT(c.background, c.pixels / 4) << "half dissolved: much of the card is gone";
    EXPECT_LT(c.background, c.pixels * 3 / 4);
    // A ratio of sums does not depend on how many pixels are left, so the dissolve, which removes
    // some of them, cannot pass for a tint.
    EXPECT_GT(c.red / c.blue, 1.5 * (p.red / p.blue)) << "the red tint shows on what is left";

    // The outline: gold just outside the selected card, nothing of it around the plain one.
    const SDL_Rect above{cr.x, cr.y - 10, cr.w, 8}, abovePlain{pr.x, pr.y - 10, pr.w, 8};
    // The strip is 8 rows high and ends 2 pixels above the card, so w * 4 asks for gold on more
    // than half of it.
    EXPECT_GT(Count(px, above).gold, above.w * 4);
    EXPECT_EQ(Count(px, abovePlain).gold, 0);
    EXPECT_EQ(Count(px, abovePlain).background, abovePlain.w * abovePlain.h);

    // The masked card shows only its middle 80 %; its glare brightens it.
    const SDL_Rect top{sr.x, sr.y, sr.w, sr.h / 12};
    // A mask height of 0.8 hides a tenth at each end. A twelfth stays inside that: on a card 420
    // pixels high, 35 rows of the hidden 42.
    EXPECT_EQ(Count(px, top).background, top.w * top.h);
    EXPECT_GT(sh.red / (sh.pixels - sh.background), p.red / p.pixels);
}

TEST_F(CardEffectsScreenshot, AddedPictureIsDrawnFromTheRenderersOwnTextures) {
    // A picture resource in an asset folder of its own: a white square over the card's lower middle.
    const auto root = kShots / "added-picture-assets";
    std::filesystem::create_directories(root / "Sprites");
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    IMG_SavePNG(white, (root / "Sprites" / "Badge.png").string().c_str());
    SDL_FreeSurface(white);
    // The material names its picture without folder root or extension, so the root has to be set
    // before the frame that draws it.
    Resources::SetRoot(root);

    auto* plain = Card("Plain", {-350, 0});
    auto* card = Card("Badge", {0, 0});
    auto& m = *card->material();
    m.SetInt(CardEffects::AddImage_Enabled, 1);
    m.SetTexture(CardEffects::AddImage_Texture, "Sprites/Badge");
    world.RunFrame();
    const auto px = renderer->ReadPixels();
    Resources::SetRoot({});

    // Does not clip as Count does, so the rectangle must lie wholly on the surface. The card art
    // has no channel above 240, so its own pixels never count as white.
    auto whites = [&](SDL_Rect r) {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const auto p = px[static_cast<std::size_t>(y * renderer->width() + x)];
                n += ((p >> 16) & 255) > 245 && ((p >> 8) & 255) > 245 && (p & 255) > 245;
            }
        return n;
    };
    EXPECT_GT(whites(PixelRect(card)), 100) << "the added picture shows on the card";
    EXPECT_EQ(whites(PixelRect(plain)), 0);
}

}  // namespace
