/*
 * Builds the card prefabs of the battle in code and registers a builder for each under its
 * template name. BuildCard makes the parts shared by both card kinds and hands them to the card
 * behaviour; BuildHeroCard adds the stats, buffs, spell row and floating texts on top, while a
 * spell card keeps the shared parts alone. The hero card's pools hold only the names of the
 * smaller templates (buff item, spell buttons, floating texts), which Register binds to their
 * builders here. Colours and sizes used in more than one place are shared constants.
 */
#include "scenes/cards/CardTemplates.h"

#include <string>

#include "battle/cards/HeroCard.h"
#include "battle/cards/SpellCard.h"
#include "battle/ui/ActiveToTargetSpellButton.h"
#include "battle/ui/BuffItemAnimsUI.h"
#include "battle/ui/BuffItemUI.h"
#include "battle/ui/PassiveSpellButton.h"
#include "battle/visuals/CardBuffsVisualizerUI.h"
#include "battle/visuals/CardDissolveVisualizerUI.h"
#include "battle/visuals/CardSpellsVisualizerUI.h"
#include "battle/visuals/CardStat.h"
#include "battle/visuals/CardStatsChangingVisualizerUI.h"
#include "battle/visuals/CardStatsVisualizerUI.h"
#include "data/configs/RarityConfig.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/ui/AmountBarUI.h"
#include "framework/ui/DragElementUI.h"
#include "framework/ui/ItemTextPoolVisualize.h"
#include "framework/ui/SmoothBarUI.h"
#include "framework/ui/TextPoolsVisualizer.h"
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

// The cast is unchecked, so the object must have been made with a RectTransform, as each
// CreateWith<RectTransform> call below does.
RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// A picture, plain colour or sprite, placed by its anchor in the parent.
Image* Picture(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size, Color color,
               const std::string& sprite = {}) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Place(anchor, position, size);
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    // Decoration must not catch the pointer: a hit on it would land on this child instead of the
    // card's or button's own image behind it.
    image->SetRaycastTarget(false);
    if (!sprite.empty()) {
        image->SetSprite(Sprite::Load(sprite));
        image->SetPreserveAspect(true);
    }
    return image;
}

// One inset is used on all four sides, so nested fills make borders. In BuildCard, Rarity sits 4
// inside Frame and Face 6 inside Rarity, which leaves a 4-wide dark rim, then a 6-wide rarity
// band, with the face starting 10 in from the card's edge.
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
constexpr Vector2 TIER_SIZE{112, 40};
// How far the tier badge rises above the card's top edge. The back is stretched by the same
// amount, so the two must change together.
constexpr float TIER_OVERHANG = 8;

// The parts every card has; returns the root with the card behaviour's art wired in.
template <class TCard>
GameObject* BuildCard(GameObject* parent, const char* name) {
    // Children are drawn in the order they are created, later ones over earlier ones, so the
    // shadow comes first and the back last. TCard has to offer the setters called below, as well
    // as Own and OnInited.
    auto* root = GameObject::CreateWith<RectTransform>(name, parent);
    RT(root)->SetSizeDelta({CardTemplates::WIDTH, CardTemplates::HEIGHT});
    auto* hit = root->AddComponent<Image>();  // the card takes the pointer over its whole face
    // Clear colour keeps the image invisible while it still receives the pointer for the whole
    // card.
    hit->SetColor(Color::Clear());

    auto* shadowGo = GameObject::CreateWith<RectTransform>("Shadow", root);
    // Negative insets push the shadow 6 to 14 units past the card's edges; with positive ones the
    // opaque frame would hide it.
    RT(shadowGo)->Stretch(-10, -14, -10, -6);
    shadowGo->AddComponent<Image>()->SetColor({0, 0, 0, 0.45f});
    auto* frame = Fill("Frame", root, 0, FRAME);
    auto* rarity = Fill("Rarity", frame->gameObject(), 4, Color::White());  // tinted by the card's rarity
    Fill("Face", rarity->gameObject(), 6, FACE);
    (void)rarity;
    auto* picture = Picture("Picture", root, {0.5f, 1}, {0, -62}, {136, 136}, Color::White());
    picture->SetMaterial(CardEffects::CreateMaterial());  // the card-art effects: spent look, dissolve, select
    // Picture switches this on only when it is given a sprite name, and none is passed above, so
    // it is set here for art assigned later.
    picture->SetPreserveAspect(true);
    auto* caption = Label("Caption", root, {0.5f, 1}, {0, -200}, {190, 34}, 24);

    auto* elixirGo = GameObject::CreateWith<RectTransform>("Elixir", root);
    RT(elixirGo)->Place({0, 1}, {8, 8}, {52, 52});
    elixirGo->AddComponent<Image>()->SetColor(ELIXIR);
    auto* cost = Label("Cost", elixirGo, {0.5f, 0.5f}, {0, 0}, {52, 52}, 30);

    // "LVL 14" on one line, as large as the corner beside the cost leaves room for.
    auto* tierGo = GameObject::CreateWith<RectTransform>("Tier", root);
    RT(tierGo)->Place({1, 1}, {-8, TIER_OVERHANG}, TIER_SIZE);
    auto* tierBody = tierGo->AddComponent<Image>();
    auto* tier = Label("Text", tierGo, {0.5f, 0.5f}, {0, 0}, TIER_SIZE, 28);
    tier->SetHorizontalOverflow(HorizontalWrapMode::Overflow);

    // The back also covers the tier badge, which stands a little above the card's top edge.
    auto* backGo = GameObject::CreateWith<RectTransform>("Back", root);
    // The negative last inset lifts the top edge by 8, level with the top of the tier badge. The
    // elixir badge is raised by a literal 8 as well, so a smaller overhang would leave its top
    // outside the back.
    RT(backGo)->Stretch(0, 0, 0, -TIER_OVERHANG);
    backGo->AddComponent<Image>()->SetColor(FRAME);
    Fill("Pattern", backGo, 10, BACK);
    Picture("Emblem", backGo, {0.5f, 0.5f}, {0, 0}, {120, 120}, {1, 1, 1, 0.8f}, "Sprites/Icons/CardsTypes/Random");

    // The behaviour is added once its parts exist, so each setter receives a finished object.
    auto* card = root->AddComponent<TCard>();
    card->SetImage(picture);
    card->SetCaption(caption);
    card->SetTxtElixirCost(cost);
    card->SetTxtTier(tier);
    card->SetImgBodyTier(tierBody);
    auto* art = root->AddComponent<battle::CardArtSystem>();
    // Starting state: face up, with shadow and back hidden and the elixir cost visible. The panels
    // are passed as shadow, back, elixir.
    art->SetPanels(PanelOf(shadowGo, false), PanelOf(backGo, false), PanelOf(elixirGo, true));
    auto* part = frame->gameObject()->AddComponent<battle::PartCardArt>();
    part->SetImage(frame);
    art->AddPart(part);
    card->SetArtSystem(art);
    card->SetMarkers(root->AddComponent<battle::CardMarkers>());
    root->AddComponent<battle::CardDissolveVisualizerUI>()->SetCard(card);
    // The frame takes the colour of the card's rarity.
    engine::Ref<Image> rarityFrame(rarity);
    // The rarity is known only once the card has its model, so the band stays white until OnInited
    // fires. The card owns the subscription, and the Ref lets the handler skip an image that is
    // already destroyed. The inner name "frame" means the Rarity image here, not the outer Frame.
    card->Own(card->OnInited().Subscribe([rarityFrame](battle::AbstractCard* c) {
        if (auto* frame = rarityFrame.TryGet())
            frame->SetColor(data::RarityConfig::Instance().Get(c->Model()->Data().Rarity()).color);
    }));
    return root;
}

constexpr Color HP_COLOR{0.78f, 0.16f, 0.2f, 1};
// Also used for the cost badge on the active spell button, so mana looks the same in both places.
constexpr Color MANA_COLOR{0.2f, 0.42f, 0.9f, 1};
constexpr Color DAMAGE_COLOR{0.9f, 0.55f, 0.12f, 1};

// One number of a hero card's face: a coloured badge with the number on it, kept inside the badge.
battle::CardStat* StatBadge(const std::string& name, GameObject* parent, float x, Color color) {
    constexpr Vector2 SIZE{64, 44};
    constexpr float OUTLINE = 2;
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Place({0.5f, 0}, {x, 6}, SIZE);
    auto* badge = go->AddComponent<Image>();
    badge->SetColor(color);
    badge->SetRaycastTarget(false);
    auto* stat = go->AddComponent<battle::CardStat>();
    auto* value = Label("Value", go, {0.5f, 0.5f}, {0, 0}, SIZE, 30);
    value->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    stat->SetText(value);
    // The width left for the number: 64 less an outline of 2 on each side and 4 of spare room
    // gives 56. The label itself may overflow, so this value is what holds long numbers in.
    stat->SetFitWidth(SIZE.x - 2 * OUTLINE - 4);
    return stat;
}

// A row laid out from the left (buffs) or centred (spells).
GameObject* Row(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                TextAnchor alignment) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Place(anchor, position, size);
    auto* layout = go->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetChildAlignment(alignment);
    return go;
}

GameObject* BuildHeroCard(GameObject* parent) {
    auto* root = BuildCard<battle::HeroCard>(parent, "HeroCard");
    // BuildCard returns only the root object, so the behaviour it added is fetched back here.
    auto* card = root->GetComponent<battle::HeroCard>();

    auto* statsGo = GameObject::CreateWith<RectTransform>("Stats", root);
    RT(statsGo)->Stretch();
    auto* stats = statsGo->AddComponent<battle::CardStatsVisualizerUI>();
    using Stats = battle::CardStatsVisualizerUI::Stats;
    // The badges are 64 wide and their centres 66 apart, which leaves 2 between neighbours; a
    // wider badge needs larger offsets.
    stats->SetCardStat(Stats::Health, StatBadge("Health", statsGo, -66, HP_COLOR));
    stats->SetCardStat(Stats::Mana, StatBadge("Mana", statsGo, 0, MANA_COLOR));
    stats->SetCardStat(Stats::Damage, StatBadge("Damage", statsGo, 66, DAMAGE_COLOR));
    stats->SetCard(card);

    auto* buffsGo = GameObject::CreateWith<RectTransform>("Buffs", root);
    // The height fits four buff items: 4 x 42 plus three gaps of 4 is 180. A change to the item
    // size or the spacing changes how many fit.
    RT(buffsGo)->Place({0, 1}, {6, -64}, {40, 180});
    auto* column = buffsGo->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(4);
    column->SetChildAlignment(TextAnchor::UpperLeft);
    auto* buffs = buffsGo->AddComponent<battle::CardBuffsVisualizerUI>();
    buffs->Buffs().Configure(buffsGo->transform(), CardTemplates::BUFF_ITEM);
    buffs->SetCard(card);

    auto* spellsGo = GameObject::CreateWith<RectTransform>("Spells", root);
    // Hangs below the card's bottom edge, outside the area the back covers, which is why it has to
    // be hidden separately further down.
    RT(spellsGo)->Place({0.5f, 0}, {0, -70}, {200, 64});
    auto* spells = spellsGo->AddComponent<battle::CardSpellsVisualizerUI>();
    // Active spells pack to the right and passive ones to the left, so the two groups meet. With
    // 60-wide buttons and a spacing of 6, two active ones take 126 of 130 and one passive takes 60
    // of 64.
    spells->ActiveToTargetSpells().Configure(
        Row("Active", spellsGo, {0.5f, 0.5f}, {-34, 0}, {130, 64}, TextAnchor::MiddleRight)->transform(),
        CardTemplates::ACTIVE_SPELL_BUTTON);
    spells->PassiveSpells().Configure(
        Row("Passive", spellsGo, {0.5f, 0.5f}, {68, 0}, {64, 64}, TextAnchor::MiddleLeft)->transform(),
        CardTemplates::PASSIVE_SPELL_BUTTON);
    spells->SetCard(card);
    // The floating texts rise over the picture, one pool per kind of change.
    auto* floating = GameObject::CreateWith<RectTransform>("FloatingTexts", root);
    RT(floating)->Place({0.5f, 1}, {0, -110}, {200, 60});
    auto pool = [floating](const char* name, const char* itemTemplate) {
        auto* go = GameObject::CreateWith<RectTransform>(name, floating);
        RT(go)->Stretch();
        auto* texts = go->AddComponent<framework::TextPoolsVisualizer>();
        // The item template alone decides the colour of a pool's texts; the four pools are
        // otherwise set up alike.
        texts->ItemsPool() = framework::Pool<framework::ItemTextPoolVisualize>(itemTemplate);
        texts->SetTimeToNext(0.25f);
        return texts;
    };
    auto* changes = root->AddComponent<battle::CardStatsChangingVisualizerUI>();
    changes->SetCard(card);
    // The four arguments share one type, so swapping two still compiles and shows changes in the
    // wrong colour. C++ does not fix the order in which they are evaluated, so nothing may depend
    // on the sibling order of the pools.
    changes->SetPools(pool("Damage", CardTemplates::DAMAGE_TEXT), pool("Healing", CardTemplates::HEALING_TEXT),
                      pool("DamageIncrease", CardTemplates::DAMAGE_INCREASE_TEXT),
                      pool("DamageDecrease", CardTemplates::DAMAGE_DECREASE_TEXT));

    // The back covers the whole face, numbers and buffs included (the opponent's hand); the spell row below
    // the card hides with it.
    GameObject* back = root->FindChild("Back");
    // Must stay after the last child is added. BuildCard leaves the back at index 6, and the four
    // objects added above would be drawn over it; this moves it to index 10.
    back->SetSiblingIndex(root->childCount() - 1);
    auto* backPanel = back->GetComponent<framework::Panel>();
    Ref<GameObject> row(spellsGo);
    // The back was already hidden in BuildCard, before this subscription, and the spell row starts
    // active, so the two agree from the start. The card owns both subscriptions, and the weak Ref
    // covers a row destroyed before the card.
    card->Own(backPanel->OnShowed().Subscribe([row] {
        if (auto* go = row.TryGet()) go->SetActive(false);
    }));
    card->Own(backPanel->OnHided().Subscribe([row] {
        if (auto* go = row.TryGet()) go->SetActive(true);
    }));
    return root;
}

// A spell button: the spell's icon in a round frame; the active one is dragged and shows its mana cost.
template <class TButton>
TButton* SpellButton(GameObject* go) {
    // Expects a fresh object with a RectTransform. The frame image on the object itself takes the
    // pointer, since the icon is no raycast target; at 54 inside 60 the icon leaves a rim of 3.
    RT(go)->SetSizeDelta({60, 60});
    auto* frame = go->AddComponent<Image>();
    frame->SetColor({0.95f, 0.85f, 0.55f, 1});
    auto* panel = go->AddComponent<framework::Panel>();
    auto* icon = Picture("Ico", go, {0.5f, 0.5f}, {0, 0}, {54, 54}, Color::White());
    auto* button = go->AddComponent<TButton>();
    button->SetIco(icon);
    button->SetButton(go->AddComponent<Button>());
    button->SetPanel(panel);
    return button;
}

GameObject* BuildActiveSpellButton(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("ActiveToTargetSpellButton", parent);
    auto* button = SpellButton<battle::ActiveToTargetSpellButton>(go);
    button->SetDrag(go->AddComponent<framework::DragElementUI>());
    // The cost in a badge at the button's lower right, large enough to read on a phone.
    constexpr Vector2 COST_SIZE{38, 38};
    auto* costGo = GameObject::CreateWith<RectTransform>("ManaCost", go);
    // Anchored to the lower right corner and shifted 8 outwards both ways, so it covers less of
    // the icon.
    RT(costGo)->Place({1, 0}, {8, -8}, COST_SIZE);
    costGo->AddComponent<Image>()->SetColor(MANA_COLOR);
    auto* cost = Label("Txt", costGo, {0.5f, 0.5f}, {0, 0}, COST_SIZE, 28);
    cost->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // The cost badge starts hidden; the button gets its panel as well as the text, so it can show
    // the badge and fill in the number.
    button->SetManaCost(PanelOf(costGo, false), cost);
    return go;
}

GameObject* BuildPassiveSpellButton(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("PassiveSpellButton", parent);
    SpellButton<battle::PassiveSpellButton>(go);
    // Replaces the gold that SpellButton gave the frame with grey. The icon's image is on a child,
    // so this lookup finds the frame.
    go->GetComponent<Image>()->SetColor({0.6f, 0.62f, 0.7f, 1});
    return go;
}

// A floating number of one colour: shown for a moment over the card, then back to its pool.
TemplateBuilder FloatingText(Color color) {
    // The colour is captured by value because the builder runs long after this function has
    // returned.
    return [color](GameObject* parent) {
        auto* go = GameObject::CreateWith<RectTransform>("FloatingText", parent);
        RT(go)->SetSizeDelta({200, 60});
        auto* text = go->AddComponent<Text>();
        text->SetFontSize(44);
        text->SetFontStyle(FontStyle::Bold);
        text->SetColor(color);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetOutline({0, 0, 0, 0.9f}, 3);
        auto* panel = go->AddComponent<framework::Panel>();
        auto* item = go->AddComponent<framework::ItemTextPoolVisualize>();
        item->SetTextField(text);
        item->SetPanel(panel);
        item->SetTimeToHide(0.9f);
        // A new item starts hidden, so it does not flash over the card before its pool uses it.
        panel->Hide();
        return go;
    };
}

GameObject* BuildBuffItem(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("BuffItem", parent);
    // The 36-high icon at the top and the 5-high turns bar at the bottom leave a gap of 1 in the
    // 42.
    RT(go)->SetSizeDelta({36, 42});
    auto* item = go->AddComponent<battle::BuffItemUI>();
    auto* ico = Picture("Ico", go, {0.5f, 1}, {0, 0}, {36, 36}, Color::White());
    auto* barGo = GameObject::CreateWith<RectTransform>("Turns", go);
    RT(barGo)->Place({0.5f, 0}, {0, 0}, {36, 5});
    barGo->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
    auto* fill = Fill("Fill", barGo, 0, {1, 0.85f, 0.3f, 1});
    // The fill method, and with it the bar's length, only takes effect on an image of the Filled
    // type.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    auto* smooth = barGo->AddComponent<framework::SmoothBarUI>();
    smooth->Configure(fill, 0, 100);
    auto* bar = barGo->AddComponent<framework::AmountBarUI>();
    bar->Configure(smooth, fill);
    auto* anims = go->AddComponent<battle::BuffItemAnimsUI>();
    auto* animator = go->AddComponent<Animator>();
    // Built once, on the first buff item, and shared by every later one. A change to it reaches
    // all of them, so nothing belonging to a single item may be kept in it.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("ScalingUpBlink").AddTrigger("ScalingToZero");
        c->AddState("Idle", 1);
        return c;
    }();
    animator->SetController(controller);
    anims->SetAnimator(animator);
    item->Configure(bar, ico, anims);
    return go;
}

}  // namespace

void CardTemplates::Register() {
    World::RegisterTemplate(HERO_CARD, BuildHeroCard);
    World::RegisterTemplate(BUFF_ITEM, BuildBuffItem);
    World::RegisterTemplate(ACTIVE_SPELL_BUTTON, BuildActiveSpellButton);
    World::RegisterTemplate(PASSIVE_SPELL_BUTTON, BuildPassiveSpellButton);
    World::RegisterTemplate(DAMAGE_TEXT, FloatingText({1, 0.3f, 0.25f, 1}));
    World::RegisterTemplate(HEALING_TEXT, FloatingText({0.35f, 1, 0.45f, 1}));
    World::RegisterTemplate(DAMAGE_INCREASE_TEXT, FloatingText({1, 0.7f, 0.2f, 1}));
    World::RegisterTemplate(DAMAGE_DECREASE_TEXT, FloatingText({0.7f, 0.7f, 0.75f, 1}));
    // Wrapped in a lambda because BuildCard also takes the object's name, while a template builder
    // receives only the parent.
    World::RegisterTemplate(SPELL_CARD, [](GameObject* parent) { return BuildCard<battle::SpellCard>(parent, "SpellCard"); });
}

}  // namespace scenes
