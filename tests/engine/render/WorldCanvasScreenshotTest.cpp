// A headless screenshot of the battle canvas in world space: four cards in rarity colours, one tilted,
// seen through the camera beneath a screen-space bar, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "HeadlessFixture.h"
#include "engine/camera/Camera.h"

using namespace rendertest;

namespace {
constexpr float kUnit = 1080;  // design units per world unit: a card is one unit wide

struct Rarity {
    const char* name;
    Color color;
};
const Rarity kRarities[] = {
    {"Common", {0.62f, 0.62f, 0.62f, 1}},
    {"Rare", {0.20f, 0.45f, 0.95f, 1}},
    {"Epic", {0.62f, 0.28f, 0.90f, 1}},
    {"Legendary", {1.00f, 0.62f, 0.10f, 1}},
};

class WorldScreenshot : public HeadlessFixture {
protected:
    // 0xAARRGGBB at a screen point (origin bottom-left, as the UI counts).
    std::uint32_t At(const std::vector<std::uint32_t>& px, float x, float y) const {
        const int col = static_cast<int>(std::floor(x));
        const int row = renderer->height() - 1 - static_cast<int>(std::floor(y));
        return px[static_cast<std::size_t>(row * renderer->width() + col)];
    }
    static bool Near(std::uint32_t px, Color c, int tolerance = 6) {
        auto ch = [](float v) { return static_cast<int>(std::lround(v * 255)); };
        const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
        return std::abs(r - ch(c.r)) <= tolerance && std::abs(g - ch(c.g)) <= tolerance &&
               std::abs(b - ch(c.b)) <= tolerance;
    }
};

Color Darker(Color c) { return {c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, 1}; }
}  // namespace

TEST_F(WorldScreenshot, WorldCardsAreDrawnThroughTheCameraBeneathTheScreenBar) {
    // 540 x 960 pixels, 10 world units from bottom to top: 96 pixels per unit, the world's (0, 0) at
    // the camera's point on screen (270, 480).
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->gameObject()->SetTag(Camera::kMainCameraTag);
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetOrthographicSize(5);

    // The battle canvas: a higher sorting order than the bar's, and still beneath it.
    auto* battle = MakeCanvas("Battle", 100);
    battle->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    RT(battle)->SetAnchoredPosition({0, 0});  // centred on the world's origin
    RT(battle)->SetSizeDelta({6 * kUnit, 10 * kUnit});
    RT(battle)->SetLocalScale({1 / kUnit, 1 / kUnit, 1});
    const float xs[] = {-1.8f, -0.6f, 0.6f, 1.8f};
    for (int i = 0; i < 4; ++i) {
        auto* card = Make(kRarities[i].name, battle, {xs[i] * kUnit, 0}, {kUnit, 1.4f * kUnit}, true);
        card->GetComponent<Image>()->SetColor(kRarities[i].color);
        auto* art = Make("Art", card, {0, 0.15f * kUnit}, {0.8f * kUnit, 0.8f * kUnit}, true);
        art->GetComponent<Image>()->SetColor(Darker(kRarities[i].color));
    }
    RT(GameObject::Find("Battle/Legendary"))->SetLocalRotation(15);

    // The screen-space bar across the lower part of the cards (y 413 to 547): 540 x 30 pixels, y 435 to 465.
    auto* bar = Make("Bar", canvas, {0, -60}, {1080, 60}, true);
    const Color barColor{0.95f, 0.95f, 0.85f, 1};
    bar->GetComponent<Image>()->SetColor(barColor);

    world.RunFrame();
    const auto file = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "world_cards.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    const auto px = renderer->ReadPixels();
    ASSERT_EQ(px.size(), 540u * 960u);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kRarities[i].name);
        const float cx = 270 + xs[i] * 96;  // the card's centre on screen; it spans 96 x 134 pixels
        EXPECT_TRUE(Near(At(px, cx, 480 + 14), Darker(kRarities[i].color)));  // the art
        EXPECT_TRUE(Near(At(px, cx - 44, 480 + 14), kRarities[i].color));    // the frame beside it
        EXPECT_TRUE(Near(At(px, cx, 480 + 64), kRarities[i].color));         // the frame's top
        EXPECT_TRUE(Near(At(px, cx, 480 - 30), barColor));                   // the bar over the card
        EXPECT_TRUE(Near(At(px, cx, 480 - 58), kRarities[i].color));         // below the bar
        EXPECT_TRUE(Near(At(px, cx, 480 + 72), kBackground));                // above the card
        EXPECT_TRUE(Near(At(px, cx + 52, 480 + 30), kBackground));           // beside it
    }
    // The tilted legendary card: its turned corner stands out of the upright card's rectangle, and the
    // upright corner is cut away.
    const float cx = 270 + 1.8f * 96;
    const float t = 15 * Mathf::Deg2Rad;
    auto turned = [&](float u, float v) {
        return Vector2{cx + u * std::cos(t) - v * std::sin(t), 480 + u * std::sin(t) + v * std::cos(t)};
    };
    const Vector2 corner = turned(40, 60);  // on the card, 68 pixels above its centre (upright: 67)
    EXPECT_TRUE(Near(At(px, corner.x, corner.y), kRarities[3].color));
    EXPECT_TRUE(Near(At(px, cx + 44, 480 + 63), kBackground));  // the upright card's corner
    const Vector2 art = turned(0, 0.15f * 96);
    EXPECT_TRUE(Near(At(px, art.x, art.y), Darker(kRarities[3].color)));
    EXPECT_TRUE(Near(At(px, cx, 450), barColor));
}
