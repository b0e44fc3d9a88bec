#include "scenes/cards/CardTemplates.h"

#include <string>

#include "battle/cards/HeroCard.h"
#include "battle/cards/SpellCard.h"
#include "engine/core/Engine.h"
#include "engine/materials/CardEffects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"

namespace scenes {

using namespace engine;

namespace {

RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// A picture, plain colour or sprite, placed by its anchor in the parent.
Image* Picture(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size, Color color,
               const std::string& sprite = {}) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Place(anchor, position, size);
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    if (!sprite.empty()) {
        image->SetSprite(Sprite::Load(sprite));
        image->SetPreserveAspect(true);
    }
    return image;
}

Image* Fill(const std::string& name, GameObject* parent, float inset, Color color) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Stretch(inset, inset, inset, inset);
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Text* Label(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size, int fontSize,
            Color color = Color::White()) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Place(anchor, position, size);
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(FontStyle::Bold);
    text->SetColor(color);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetOutline({0, 0, 0, 0.85f}, 2);
    return text;
}

// A panel object that shows itself by activation, hidden or shown as it starts.
framework::Panel* PanelOf(GameObject* go, bool shown) {
    auto* panel = go->AddComponent<framework::Panel>();
    if (shown)
        panel->Show();
    else
        panel->Hide();
    return panel;
}

constexpr Color FRAME{0.08f, 0.09f, 0.13f, 1};
constexpr Color FACE{0.15f, 0.17f, 0.25f, 1};
constexpr Color ELIXIR{0.62f, 0.25f, 0.85f, 1};
constexpr Color BACK{0.22f, 0.16f, 0.36f, 1};

// The parts every card has; returns the root with the card behaviour's art wired in.
template <class TCard>
GameObject* BuildCard(GameObject* parent, const char* name) {
    auto* root = GameObject::CreateWith<RectTransform>(name, parent);
    RT(root)->SetSizeDelta({CardTemplates::WIDTH, CardTemplates::HEIGHT});
    auto* hit = root->AddComponent<Image>();  // the card takes the pointer over its whole face
    hit->SetColor(Color::Clear());

    auto* shadowGo = GameObject::CreateWith<RectTransform>("Shadow", root);
    RT(shadowGo)->Stretch(-10, -14, -10, -6);
    shadowGo->AddComponent<Image>()->SetColor({0, 0, 0, 0.45f});
    auto* frame = Fill("Frame", root, 0, FRAME);
    auto* rarity = Fill("Rarity", frame->gameObject(), 4, Color::White());  // tinted by the card's rarity
    Fill("Face", rarity->gameObject(), 6, FACE);
    (void)rarity;
    auto* picture = Picture("Picture", root, {0.5f, 1}, {0, -62}, {136, 136}, Color::White());
    picture->SetMaterial(CardEffects::CreateMaterial());  // the card-art effects: spent look, dissolve, select
    picture->SetPreserveAspect(true);
    auto* caption = Label("Caption", root, {0.5f, 1}, {0, -200}, {190, 34}, 24);

    auto* elixirGo = GameObject::CreateWith<RectTransform>("Elixir", root);
    RT(elixirGo)->Place({0, 1}, {8, 8}, {52, 52});
    elixirGo->AddComponent<Image>()->SetColor(ELIXIR);
    auto* cost = Label("Cost", elixirGo, {0.5f, 0.5f}, {0, 0}, {52, 52}, 30);

    auto* tierGo = GameObject::CreateWith<RectTransform>("Tier", root);
    RT(tierGo)->Place({1, 1}, {-8, 8}, {78, 30});
    auto* tierBody = tierGo->AddComponent<Image>();
    auto* tier = Label("Text", tierGo, {0.5f, 0.5f}, {0, 0}, {78, 30}, 18);

    auto* backGo = GameObject::CreateWith<RectTransform>("Back", root);
    RT(backGo)->Stretch();
    backGo->AddComponent<Image>()->SetColor(FRAME);
    Fill("Pattern", backGo, 10, BACK);
    Picture("Emblem", backGo, {0.5f, 0.5f}, {0, 0}, {120, 120}, {1, 1, 1, 0.8f}, "Sprites/Icons/CardsTypes/Random");

    auto* card = root->AddComponent<TCard>();
    card->SetImage(picture);
    card->SetCaption(caption);
    card->SetTxtElixirCost(cost);
    card->SetTxtTier(tier);
    card->SetImgBodyTier(tierBody);
    auto* art = root->AddComponent<battle::CardArtSystem>();
    art->SetPanels(PanelOf(shadowGo, false), PanelOf(backGo, false), PanelOf(elixirGo, true));
    auto* part = frame->gameObject()->AddComponent<battle::PartCardArt>();
    part->SetImage(frame);
    art->AddPart(part);
    card->SetArtSystem(art);
    card->SetMarkers(root->AddComponent<battle::CardMarkers>());
    return root;
}

}  // namespace

void CardTemplates::Register() {
    World::RegisterTemplate(HERO_CARD, [](GameObject* parent) { return BuildCard<battle::HeroCard>(parent, "HeroCard"); });
    World::RegisterTemplate(SPELL_CARD, [](GameObject* parent) { return BuildCard<battle::SpellCard>(parent, "SpellCard"); });
}

}  // namespace scenes
