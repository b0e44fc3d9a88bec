/*
 * Builds the lobby's widgets in code out of plain coloured rectangles, sprites and text. Two
 * helpers create the nodes, one placed at an anchor and one stretched over its parent; shapes,
 * labels, plates and buttons are stacked on top of these. Siblings made later draw over earlier
 * ones, so the order of calls inside a helper is its layering. Decorative images let the pointer
 * through, and a plate or button takes it with one clear image on its root. Most helpers return
 * the piece they made so that the caller can adjust or wire it further.
 */
#include "scenes/lobby/LobbyKit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "framework/localization/TextUILocalizer.h"
#include "framework/ui/PanelMarker.h"

namespace scenes::lobbykit {

using namespace engine;

namespace {

Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

// The cast is unchecked, so the object must have been created with a RectTransform, as Node and
// Stretch do.
RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

GameObject* Node(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Place(anchor, position, size);
    return go;
}

// The inset applies to all four sides, and the node follows its parent when that is resized.
GameObject* Stretch(const std::string& name, GameObject* parent, float inset) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Stretch(inset, inset, inset, inset);
    return go;
}

// Ignores the pointer, so a fill can lie over a button without blocking it. Callers that need the
// press add their own image.
Image* Fill(const std::string& name, GameObject* parent, Color color, float inset) {
    auto* image = Stretch(name, parent, inset)->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Image* Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size, Color color) {
    auto* image = Node(name, parent, anchor, position, size)->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// Draws a rounded rectangle without a sprite, as overlapping bands under one node. Because they
// overlap, the colour should be opaque: with a translucent one the middle would come out denser
// than the edges.
GameObject* Rounded(const std::string& name, GameObject* parent, Color color, float radius, float inset) {
    auto* go = Stretch(name, parent, inset);
    // Bands from the widest (inset `radius` from the top and bottom) to the tallest (inset `radius` from the
    // sides), each inset to a point of the quarter circle of the corners: together they step round it.
    const int bands = std::clamp(static_cast<int>(radius / 3), 2, 8);
    // The loop includes both ends, so it makes bands + 1 images. A radius of 18 gives 6 steps: the
    // first band is inset by 0 and 18, the middle one by about 5.3 both ways, the last by 18 and
    // 0. The clamp holds the steps between 2 and 8, which also keeps the division away from zero.
    for (int i = 0; i <= bands; ++i) {
        const float angle = static_cast<float>(i) / static_cast<float>(bands) * 1.5707964f;
        const float x = radius * (1 - std::cos(angle));
        const float y = radius * (1 - std::sin(angle));
        auto* part = GameObject::CreateWith<RectTransform>("Band", go);
        RT(part)->Stretch(x, y, x, y);
        auto* image = part->AddComponent<Image>();
        image->SetColor(color);
        image->SetRaycastTarget(false);
    }
    return go;
}

// Layers from back to front are shadow, rim, face and sheen. The radius should be above 3, as the
// face uses radius - 3 to follow the rim's curve.
void Dress(GameObject* go, Color face, Color rim, float radius) {
    // The object takes the pointer over its whole rectangle; the look is drawn by its children.
    auto* hit = go->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    auto* shadow = Rounded("Shadow", go, {0, 0, 0, 1}, radius, 0);
    // Overrides the inset given by Rounded; the bands are stretched to this node and move with it,
    // so the shadow shows past the plate.
    RT(shadow)->Stretch(-2, -10, -2, 4);
    Rounded("Rim", go, rim, radius);
    Rounded("Face", go, face, radius - 3, 4);
    // A faint sheen along the top edge.
    auto* sheen = Box("Sheen", go, {0.5f, 1}, {0, -6}, {0, 3}, {1, 1, 1, 0.10f});
    RT(sheen->gameObject())->SetAnchors({0, 1}, {1, 1});
    // Shortened by the radius at each end, which keeps the line off the rounded corners.
    RT(sheen->gameObject())->SetSizeDelta({-2 * radius, 3});
}

GameObject* Plate(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                  Color face, Color rim, float radius) {
    auto* go = Node(name, parent, anchor, position, size);
    Dress(go, face, rim, radius);
    return go;
}

// With an icon the title is left aligned and keeps equal room at both ends. For a width of 900 the
// band is 884, the title starts at 112 and is 660 wide, which leaves 112 on the right, enough for
// the close button a dialog puts there.
GameObject* TitledPlate(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                        const std::string& titleKey, const std::string& icon) {
    auto* go = Plate(name, parent, anchor, position, size);
    auto* band = Node("TitleBand", go, {0.5f, 1}, {0, -8}, {size.x - 16, TITLE_BAND - 8});
    Rounded("Band", band, {0.18f, 0.21f, 0.37f, 1}, 16);
    const float iconSpace = icon.empty() ? 0 : 88;
    if (!icon.empty()) Icon("Ico", band, {0, 0.5f}, {18, 0}, {72, 72}, icon);
    auto* title = LabelAt("Title", band, {0, 0.5f}, {24 + iconSpace, 0}, {size.x - 64 - 2 * iconSpace, TITLE_BAND - 16},
                          HEADING, GOLD, icon.empty() ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
    // Without an icon the title is placed again, centred on the band, with 70 units of the plate's
    // width left free on each side.
    if (icon.empty()) RT(title->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {size.x - 140, TITLE_BAND - 16});
    Localize(title, titleKey);
    return go;
}

// White leaves the sprite's own colours unchanged, and a caller can still tint the returned image.
// The sprite keeps its proportions inside the given size.
Image* Icon(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
            const std::string& sprite) {
    auto* image = Box(name, parent, anchor, position, size, Color::White());
    image->SetSprite(Sprite::Load(sprite));
    image->SetPreserveAspect(true);
    return image;
}

// Every label gets a dark outline here for use on the dark panels; text on a light field has to
// clear it.
Text* Styled(GameObject* go, int fontSize, Color color, TextAnchor align) {
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(FontStyle::Bold);
    text->SetColor(color);
    text->SetAlignment(align);
    text->SetOutline({0, 0, 0, 0.75f}, 2);
    return text;
}

// The node is always called "Text", and the profile buttons look it up by that name.
Text* Label(GameObject* parent, int fontSize, Color color, TextAnchor align, float inset) {
    return Styled(Stretch("Text", parent, inset), fontSize, color, align);
}

Text* LabelAt(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
              int fontSize, Color color, TextAnchor align) {
    return Styled(Node(name, parent, anchor, position, size), fontSize, color, align);
}

// Attaches a localizer that pairs the key with this text, and returns the text so calls can be
// nested. Leave it off texts that a modal or the player fills in.
Text* Localize(Text* text, const std::string& key) {
    text->gameObject()->AddComponent<framework::TextUILocalizer>()->SetDatas({{key, Ref<Text>(text)}});
    return text;
}

// Calls Show or Hide explicitly, so the panel's starting state never rests on the component's
// default.
framework::Panel* PanelOf(GameObject* go, bool shown) {
    auto* panel = go->AddComponent<framework::Panel>();
    if (shown)
        panel->Show();
    else
        panel->Hide();
    return panel;
}

// Layers are lip, rim, face and sheen, over a clear image that takes the press. Only the face is
// the state image, so it alone switches between color and deActive, while lip and rim keep shades
// of color.
framework::CustomButton* MakeButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                    Vector2 size, Color color, Color deActive) {
    auto* go = Node(name, parent, anchor, position, size);
    auto* custom = go->AddComponent<framework::CustomButton>();
    auto* hit = go->AddComponent<Image>();  // takes the press over the whole button
    hit->SetColor(Color::Clear());
    // Taken from the shorter side so that long buttons don't get oversized corners: 660 by 210
    // gives 37.8.
    const float radius = std::min(size.x, size.y) * 0.18f;
    auto* lip = Rounded("Lip", go, Darker(color, 0.45f), radius);
    RT(lip)->Stretch(0, -6, 0, 0);
    Rounded("Rim", go, Darker(color, 0.3f), radius);
    // Square, inside the rim's rounding.
    auto* face = Fill("Face", go, color, std::max(5.f, radius * 0.29f + 2));
    auto* sheen = Box("Sheen", face->gameObject(), {0.5f, 1}, {0, 0}, {0, 0}, {1, 1, 1, 0.16f});
    // Anchored to the upper 48 percent of the face with no extra size, so the sheen scales with
    // the button.
    RT(sheen->gameObject())->SetAnchors({0, 0.52f}, {1, 1});
    RT(sheen->gameObject())->SetSizeDelta({0, 0});
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(face);
    custom->SetButton(button);
    custom->SetStateImage(face);
    custom->StatesColor().AddEntry(framework::CustomButton::States::Active, color);
    custom->StatesColor().AddEntry(framework::CustomButton::States::DeActive, deActive);
    return custom;
}

// The caption is handed to the button after the outline is made heavier than the default, for
// white text on a coloured face.
framework::CustomButton* TextButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                    Vector2 size, Color color, const std::string& key, int fontSize) {
    auto* button = MakeButton(name, parent, anchor, position, size, color);
    auto* caption = Label(button->gameObject(), fontSize, Color::White(), TextAnchor::MiddleCenter, 8);
    caption->SetOutline({0, 0, 0, 0.8f}, 3);
    button->SetCaption(Localize(caption, key));
    return button;
}

// The marker component sits on the button while the panel it controls is a child, so hiding the
// panel leaves the component in place. Call this after the button's other looks are built, or they
// will cover the marker.
void AddMarker(framework::CustomButton* button, float size) {
    auto* go = Node("Marker", button->gameObject(), {1, 1}, {-6, 6}, {size, size});
    Icon("Ico", go, {0.5f, 0.5f}, {0, 0}, {size, size}, "Sprites/Icons/Lobby/Marker");
    auto* marker = button->gameObject()->AddComponent<framework::PanelMarker>();
    marker->SetPanel(PanelOf(go, false));
    button->SetMarker(marker);
}

// Always square. The icon takes 66 percent of the side, so a button of 86 gets one of about 57.
framework::CustomButton* IconButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                    float size, Color color, const std::string& sprite) {
    auto* button = MakeButton(name, parent, anchor, position, {size, size}, color);
    Icon("Ico", button->gameObject(), {0.5f, 0.5f}, {0, 2}, {size * 0.66f, size * 0.66f}, sprite);
    return button;
}

// Two states driven by one bool: while it is true, the object swells to 1.08 at 0.6 and is back at
// 1 by 1.2. The curve ends where the state does and at its starting value, so the loop has no
// jump; change the length and the last key together.
std::shared_ptr<engine::AnimatorController> PulseController(const std::string& parameter) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddBool(parameter);
    c->AddState("Idle", 0.01f);
    c->AddState("Pulse", 1.2f).Loop().Scale(engine::AnimationCurve{{0, 1}, {0.6f, 1.08f}, {1.2f, 1}});
    c->AddTransition("Idle", "Pulse").WhenBool(parameter, true);
    c->AddTransition("Pulse", "Idle").WhenBool(parameter, false);
    return c;
}

}  // namespace scenes::lobbykit
