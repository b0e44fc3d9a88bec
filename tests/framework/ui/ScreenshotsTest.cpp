// Every widget family drawn headless and saved as a PNG (under the build's screenshots/ui-kit), with a check
// that each piece is drawn where it stands: panels and a modal, buttons in both states, bars, the radial
// grid, a book half turned and a card picture with each shader effect.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/render/EffectsPainter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "framework/effects/ShadersManager.h"
#include "framework/ui/AmountBarUI.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/ImagePanel.h"
#include "framework/ui/RadialGridUI.h"
#include "framework/ui/ValueBarUI.h"
#include "tests/engine/render/CardArtPicture.h"
#include "tests/framework/ui/BookBuilder.h"

namespace uikit {
using namespace framework;

namespace {
const std::filesystem::path kShots = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "ui-kit";
// Scaled to bytes this is about (18, 20, 28), the numbers written out in IsBackground. Change both
// together.
const Color kBackground{0.07f, 0.08f, 0.11f, 1};

// Card art made on the spot: a gradient with a golden disc.
// Saved as the resource "Sprites/CardArt" of a folder of its own, so that the added picture can name it.
std::shared_ptr<Sprite> CardArt() {
    // The path below assets mirrors the resource name, so Sprites/CardArt can be found once the
    // resource root is set to the assets folder.
    const auto file = rendertest::WriteCardArtPng(kShots / "assets" / "Sprites" / "CardArt.png");
    return Sprite::FromFile(file, "Sprites/CardArt");
}
}  // namespace

class ScreenshotsTest : public UiKitFixture {
protected:
    // The renderer is a member with its own initialiser, so it already exists when the body hands
    // it to the world.
    ScreenshotsTest() {
        world.AddSystem(renderer);
        canvas = MakeCanvas();
    }
    Image* Box(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, Color color) {
        auto* img = MakeRect(name, parent, at, size)->AddComponent<Image>();
        img->SetColor(color);
        return img;
    }
    // The text rect copies the size its parent has at this moment, so size the parent first. The
    // text comes out white; callers on a light ground recolour the returned Text.
    Text* Label(GameObject* parent, const std::string& text, int size = 44) {
        auto* t = MakeRect("Text", parent, {}, RT(parent)->sizeDelta())->AddComponent<Text>();
        t->SetText(text);
        t->SetFontSize(size);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetColor({1, 1, 1, 1});
        return t;
    }
    // Saves the frame and returns the pixel at the centre of an object.
    std::uint32_t Save(const std::string& name, GameObject* probe) {
        // Draws what the test has just set up. It also moves the clock on by a frame, so a fade or
        // animation still running takes one more step before the picture is saved.
        world.RunFrame();
        EXPECT_TRUE(renderer->SaveScreenshot(kShots / (name + ".png")));
        return PixelAt(probe);
    }
    // Reads the frame last drawn without running another, so several probes after one Save all
    // look at the saved picture. The object's centre has to lie inside the frame, because the
    // index is used as it comes.
    std::uint32_t PixelAt(GameObject* go) {
        const Vector2 c = CenterOf(go);
        const auto px = renderer->ReadPixels();
        // CenterOf counts y upwards and the pixel rows run downwards from the top, hence the flip.
        // In a frame 960 high, y 100 is row 859.
        const int x = static_cast<int>(c.x), y = renderer->height() - 1 - static_cast<int>(c.y);
        return px[static_cast<std::size_t>(y * renderer->width() + x)];
    }
    static bool IsBackground(std::uint32_t p) {
        // Red, green and blue sit in bits 16, 8 and 0 upwards. The casts to int come before the
        // subtraction, since an unsigned channel below 18 would wrap to a huge number. A channel
        // may be off by 3, which leaves room for rounding.
        return std::abs(static_cast<int>((p >> 16) & 255) - 18) <= 3 &&
               std::abs(static_cast<int>((p >> 8) & 255) - 20) <= 3 &&
               std::abs(static_cast<int>(p & 255) - 28) <= 3;
    }

    std::shared_ptr<Renderer> renderer =
        std::make_shared<Renderer>(RendererOptions{true, 540, 960, "ui kit", kBackground});
    GameObject* canvas;
};

TEST_F(ScreenshotsTest, PanelsAndModal) {
    auto* shown = Box("Panel", canvas, {-270, 600}, {440, 300}, {0.2f, 0.5f, 0.8f, 1})
                      ->gameObject()
                      ->AddComponent<Panel>();
    Label(shown->gameObject(), "Panel shown");
    auto* hidden =
        Box("Hidden", canvas, {270, 600}, {440, 300}, {1, 0, 0, 1})->gameObject()->AddComponent<Panel>();
    hidden->Hide();
    shown->Show();
    auto* fadeImg = Box("Fading", canvas, {0, 250}, {900, 200}, {1, 1, 1, 0});
    auto* colors = fadeImg->gameObject()->AddComponent<ImageColorManager>();
    colors->SetImage(fadeImg);
    auto* fading = fadeImg->gameObject()->AddComponent<ImagePanel>();
    fading->SetColorManager(colors);
    fading->SetShowing({0.9f, 0.8f, 0.3f, 1}, 0.4f);
    Label(fadeImg->gameObject(), "Image panel half faded in", 40)->SetColor({0, 0, 0, 1});
    world.RunFrame();
    // 0.4 s is four steps: this call takes alpha to 0.25 and the frame after it to 0.5.
    fading->Show();
    world.RunFrame();  // half-way

    BaseModal* modal = nullptr;
    {
        // The modal is created last under the canvas, so its shade and dialog cover the panels
        // made before it. Inside it the shade comes before the dialog for the same reason.
        World::BuildScope scope;
        auto* go = MakeRect("Modal", canvas, {0, 0}, {1080, 1920});
        auto* shade = Box("Shade", go, {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f});
        auto* dialog = Box("Dialog", go, {0, -400}, {800, 600}, {0.95f, 0.95f, 0.9f, 1});
        Label(dialog->gameObject(), "Dialog", 60)->SetColor({0.1f, 0.1f, 0.1f, 1});
        auto* back = Box("Back", dialog->gameObject(), {0, -200}, {300, 110}, {0.8f, 0.2f, 0.2f, 1});
        Label(back->gameObject(), "CLOSE");
        auto* backButton = back->gameObject()->AddComponent<CustomButton>();
        backButton->SetButton(back->gameObject()->AddComponent<Button>());
        modal = go->AddComponent<BaseModal>();
        modal->SetShadeButton(shade->gameObject()->AddComponent<Button>());
        modal->SetBackButton(backButton);
    }
    modal->Show();
    const auto p = Save("panels-and-modal", shown->gameObject());
    EXPECT_FALSE(IsBackground(p));
    EXPECT_FALSE(IsBackground(PixelAt(modal->gameObject()->FindChild("Dialog"))));
}

TEST_F(ScreenshotsTest, ButtonsInBothStates) {
    std::vector<CustomButton*> buttons;
    for (auto [state, y, caption] : {std::tuple{CustomButton::States::Active, 300.f, "ACTIVE"},
                                     {CustomButton::States::DeActive, -100.f, "DEACTIVE"}}) {
        World::BuildScope scope;
        auto* img = Box("Button", canvas, {0, y}, {600, 180}, Color::White());
        auto* b = img->gameObject()->AddComponent<CustomButton>();
        b->SetButton(img->gameObject()->AddComponent<Button>());
        b->SetStateImage(img);
        b->SetCaption(Label(img->gameObject(), ""));
        b->StatesColor().AddEntry(CustomButton::States::Active, {0.2f, 0.7f, 0.3f, 1});
        b->StatesColor().AddEntry(CustomButton::States::DeActive, {0.45f, 0.45f, 0.45f, 1});
        // The colour is looked up by state, so both entries are in the table before a state is
        // chosen.
        b->SetState(state);
        b->SetText(caption);
        buttons.push_back(b);
    }
    const auto active = Save("buttons", buttons[0]->gameObject());
    const auto inactive = PixelAt(buttons[1]->gameObject());
    EXPECT_GT((active >> 8) & 255, (active >> 16) & 255) << "green when active";
    // Any mix of the grey with the white caption still has equal red and green, so text over the
    // centre does not upset this.
    EXPECT_EQ((inactive >> 8) & 255, (inactive >> 16) & 255) << "grey when not";
}

TEST_F(ScreenshotsTest, Bars) {
    auto filled = [&](const std::string& name, Vector2 at, Color color) {
        auto* img = Box(name, canvas, at, {800, 70}, color);
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(Image::FillMethod::Horizontal);
        return img;
    };
    // Back plate, trail and fill share one place, and later siblings draw over earlier ones. The
    // trail therefore shows just where it is longer than the fill.
    Box("HealthBack", canvas, {0, 500}, {800, 70}, {0.2f, 0.2f, 0.2f, 1});
    auto* trail = filled("HealthTrail", {0, 500}, {1, 0.85f, 0.2f, 1});
    auto* fill = filled("HealthFill", {0, 500}, {0.85f, 0.15f, 0.15f, 1});
    auto* smooth = trail->gameObject()->AddComponent<SmoothBarUI>();
    smooth->Configure(trail, 0.2f, 0.5f);
    auto* value = fill->gameObject()->AddComponent<ValueBarUI>();
    value->Configure(fill, Label(fill->gameObject(), ""), smooth);
    world.RunFrame();
    value->SetFillAmount(0.4f);
    value->SetTextValue("4 / 10");
    world.RunFrames(5);  // the trail part-way down

    Box("AmountBack", canvas, {0, 250}, {800, 70}, {0.2f, 0.2f, 0.2f, 1});
    auto* amountImg = filled("Amount", {0, 250}, Color::White());
    auto* amountBar = amountImg->gameObject()->AddComponent<SmoothBarUI>();
    amountBar->Configure(amountImg, 0, 10);
    auto* amount = amountImg->gameObject()->AddComponent<AmountBarUI>();
    amount->Configure(amountBar, amountImg);
    amount->ChangeState(AmountBarUI::State::Green);
    amount->SetFillAmount(0.7f);
    world.RunFrames(2);

    Box("ProgressBack", canvas, {0, 0}, {800, 40}, {0.2f, 0.2f, 0.2f, 1});
    auto* progress = filled("Progress", {0, 0}, {0.3f, 0.6f, 1, 1});
    progress->SetFillAmount(0.25f);
    // The bar's centre is at half its width, past the 0.4 that is filled, so the pixel belongs to
    // the trail, the back plate or the caption, all far from the background colour.
    const auto p = Save("bars", fill->gameObject());
    EXPECT_FALSE(IsBackground(p));
}

// Seven cards make Card3 the middle one, with three on each side. At 22 degrees a step the
// outermost stand 66 degrees away from it.
TEST_F(ScreenshotsTest, RadialGrid) {
    auto* grid = MakeRect("Grid", canvas, {0, -100}, {10, 10})->AddComponent<RadialGridUI>();
    grid->childsAligment = RadialGridUI::ChildsAligments::TopMiddle;
    grid->stepRotation = 22;
    grid->distance = 380;
    grid->rotateToPivot = true;
    for (int i = 0; i < 7; ++i)
        Box("Card" + std::to_string(i), grid->gameObject(), {}, {120, 180},
            {0.3f + 0.1f * i, 0.4f, 0.9f - 0.1f * i, 1});
    Box("Centre", canvas, {0, -100}, {40, 40}, {1, 1, 1, 1});
    const auto p = Save("radial-grid", grid->gameObject()->FindChild("Card3"));
    EXPECT_FALSE(IsBackground(p));
    // The group is centred half a step past the base angle: the middle card on 85 + 11 degrees.
    const Vector2 middle = RT(grid->gameObject()->FindChild("Card3"))->anchoredPosition();
    EXPECT_NEAR(std::atan2(middle.y, middle.x) * Mathf::Rad2Deg, 96, 1e-3);
}

TEST_F(ScreenshotsTest, BookHalfTurned) {
    auto* book = BuildBook(canvas, 4, {420, 600});
    RT(book->gameObject())->SetAnchoredPosition({0, 0});
    book->Interpolate(0.125f);  // the first page half turned
    // 0.125 of four pages is half a page. The probe is on page 1, the one the turn uncovers.
    const auto p = Save("book-half-turned", book->Pages()[1]->gameObject()->FindChild("Front"));
    EXPECT_FLOAT_EQ(book->Pages()[0]->CurrentInterpolate(), 0.5f);
    EXPECT_FALSE(IsBackground(p));
}

TEST_F(ScreenshotsTest, CardPictureWithEachShaderEffect) {
    auto art = CardArt();
    struct RestoreRoot {
        // Taken when the guard is made, which has to be before SetRoot. The destructor puts the
        // old root back even when the ASSERT leaves the test early, so later tests keep their
        // resources.
        std::filesystem::path root = Resources::Root();
        ~RestoreRoot() { Resources::SetRoot(root); }
    } restore;
    Resources::SetRoot(kShots / "assets");
    // The renderer does not hand the painter the added picture's texture itself yet: give it here.
    SDL_Texture* added =
        IMG_LoadTexture(renderer->sdlRenderer(), (kShots / "assets/Sprites/CardArt.png").string().c_str());
    // ASSERT rather than EXPECT: it leaves the test here, before a null texture could be handed to
    // the painter.
    ASSERT_NE(added, nullptr);
    struct DropSource {
        SDL_Texture* texture;
        ~DropSource() {
            // The source is cleared before the texture is destroyed, so the painter is not handed
            // a freed one. As a local, the guard also ends before the fixture's renderer, which an
            // SDL texture must not outlive.
            EffectsPainter::SetTextureSource({});
            SDL_DestroyTexture(texture);
        }
    } drop{added};
    EffectsPainter::SetTextureSource(
        [added](const std::string& name, float) { return name == "Sprites/CardArt" ? added : nullptr; });
    std::vector<std::unique_ptr<ShadersManager>> managers;
    std::vector<GameObject*> cards;
    for (int i = 0; i < 8; ++i) {
        // Four columns and two rows, with i / 4 as a whole-number division. Card 6 is column 2,
        // row 1, so x = -390 + 520 = 130 and y = 420 - 760 = -340.
        auto* img = MakeRect("Card" + std::to_string(i), canvas,
                             {-390.f + 260.f * (i % 4), 420.f - 760.f * (i / 4)}, {220, 330})
                        ->AddComponent<Image>();
        img->SetSprite(art);
        img->SetMaterial(CardEffects::CreateMaterial());
        // The manager is given the image's own material instance, so switching on an effect
        // changes that card alone.
        managers.push_back(std::make_unique<ShadersManager>(img->InstanceMaterial()));
        cards.push_back(img->gameObject());
        // The caption's centre is 200 below the card's. Half a card is 165 and half a caption 30,
        // which leaves a gap of 5.
        Label(MakeRect("Name", canvas, {-390.f + 260.f * (i % 4), 220.f - 760.f * (i / 4)}, {250, 60}),
              std::vector<std::string>{"plain", "tint", "add image", "hologram", "dissolve", "glare",
                                       "select", "mask"}[static_cast<std::size_t>(i)],
              30);
    }
    // Indexes follow the captions above. Card 0 gets no effect and serves as the plain picture to
    // compare with.
    auto& m = managers;
    m[1]->colorImage.Enabled().SetValue(true);
    m[1]->colorImage.Color.SetValue({1, 0.2f, 0.2f, 0.7f});
    m[2]->addImage.Enabled().SetValue(true);
    // Has to be the name the texture source above answers to.
    m[2]->addImage.Texture.SetValue("Sprites/CardArt");
    m[2]->addImage.Width.SetValue(0.4f);
    m[2]->addImage.Height.SetValue(0.3f);
    m[2]->addImage.Position.SetValue({0.2f, 0.3f});
    m[3]->hologram.Enabled().SetValue(true);
    m[3]->hologram.Tilling.SetValue(6);
    m[3]->hologram.Color.SetValue({0.3f, 1, 1, 0.6f});
    m[4]->dissolve.Enabled().SetValue(true);
    m[5]->glare.Enabled().SetValue(true);
    m[6]->select.Enabled().SetValue(true);
    m[6]->select.Color.SetValue({1, 1, 0.2f, 1});
    m[7]->mask.Enabled().SetValue(true);
    m[7]->mask.Height.SetValue(0.6f);
    world.RunFrame();
    // The animated three, run on the clock as the game runs them.
    m[4]->dissolve.InterpolateController.Interpolate(0, 0.5f, 0.2f);
    m[5]->glare.InterpolateController.Interpolate(0, 0.5f, 0.2f);
    m[6]->select.InterpolateController.Interpolate(0, 1, 0.2f);
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(m[4]->dissolve.Interpolate.Value(), 0.5f);
    const auto plain = Save("card-shader-effects", cards[0]);
    EXPECT_FALSE(IsBackground(plain));
    const auto tinted = PixelAt(cards[1]);
    // Both cards show the same art at the same size, so the two centres are the same spot of the
    // picture and the tint is what sets them apart.
    EXPECT_LT((tinted >> 8) & 255, (plain >> 8) & 255) << "the red tint takes the green out of the picture";
}

}  // namespace uikit
