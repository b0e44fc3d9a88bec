// The card screens of the lobby: the templates of their lists (an inventory tile, a deck or merge place, a
// spell panel and its number lines, a price item), the card info panel, the inventory grid, the cards and
// battle deck pages, the spell details and choose-card dialogs, and the merge panel.
#include <string>

#include "battle/visuals/CardStat.h"
#include "battle/visuals/CardStatsVisualizerUI.h"
#include "battle/visuals/RarityVisualizerUI.h"
#include "data/spells/SpellEnums.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ItemIcoValueUI.h"
#include "framework/localization/Localizer.h"
#include "framework/ui/SmoothBarUI.h"
#include "framework/ui/StateCategoryButton.h"
#include "lobby/cards/BattleDeckAllUI.h"
#include "lobby/cards/BattleDeckUI.h"
#include "lobby/cards/CardInfoUI.h"
#include "lobby/cards/CardInventoryWrapper.h"
#include "lobby/cards/CardsInventoryUI.h"
#include "lobby/cards/BattleDeckActionModel.h"
#include "lobby/cards/ChooseCardModalUI.h"
#include "lobby/cards/CollectedCardsUI.h"
#include "lobby/cards/ItemCardPlaceBattleDeckUI.h"
#include "lobby/cards/ItemCardPlaceUI.h"
#include "lobby/cards/MergeCardsUI.h"
#include "lobby/cards/PricesVisualizerUI.h"
#include "lobby/cards/SpellInfoAdvancedModal.h"
#include "lobby/cards/SpellInfoMiniUI.h"
#include "lobby/cards/SpellInfoStatUI.h"
#include "scenes/cards/CardTemplates.h"
#include "scenes/lobby/CardTileLook.h"
#include "scenes/lobby/LobbyBuild.h"
#include "scenes/lobby/LobbyKit.h"

namespace scenes::lobbyscene {

using namespace engine;
using namespace lobbykit;

namespace {

// Prefix joined to bare icon names throughout. It ends with a slash, so ICONS + "Tick" gives
// Sprites/Icons/Lobby/Tick.
const std::string ICONS = "Sprites/Icons/Lobby/";
constexpr Color HP_COLOR{0.78f, 0.16f, 0.2f, 1};
constexpr Color MANA_COLOR{0.2f, 0.42f, 0.9f, 1};
constexpr Color DAMAGE_COLOR{0.9f, 0.55f, 0.12f, 1};

// The card object's own size and the room its spell row takes below a hero card.
constexpr float CARD_W = CardTemplates::WIDTH;
constexpr float CARD_H = CardTemplates::HEIGHT;
// A tile and a place keep this height free under a hero card. The preview in BuildCardInfo also
// adds it to its stage height, so changing it moves the whole stage.
constexpr float SPELL_ROW = 70;
// Tiles show the card at three quarters of its size; deck and merge places at its full size.
constexpr float TILE_SCALE = 0.75f;
// Also the cell size of the inventory grid. Five columns with gaps of 18 take 5 * 176 + 4 * 18 =
// 952, which fits the 1016 wide view of the cards page and the 976 wide one of the choose-card
// dialog. A wider tile must still fit the narrower of the two.
constexpr Vector2 TILE_SIZE{176, 276};
constexpr Vector2 PLACE_SIZE{232, 380};
// 64 lower than PLACE_SIZE, since a spell card has no spell row under it.
constexpr Vector2 SPELL_PLACE_SIZE{232, 316};
constexpr float DECK_FOOTER = 62;  // under a deck place's card: its remove button
// A spell panel: the icon, the caption over three lines of description, and a column of number chips at
// the right (a spell has up to three numbers).
constexpr Vector2 SPELL_STAT_SIZE{270, 31};
constexpr float STATS_WIDTH = SPELL_STAT_SIZE.x;
// Three chips and the two gaps between them: 3 * 31 + 2 * 3 = 99. The 3 must match the column
// spacing set in SpellParts.
constexpr float STATS_HEIGHT = 3 * SPELL_STAT_SIZE.y + 2 * 3;
// Room for three lines at 1.2 times the font size, plus 2 to spare. For MINI_BODY it gives 19 *
// 3.6 + 2 = 70.4.
constexpr float DescriptionHeight(int fontSize) { return static_cast<float>(fontSize) * 3.6f + 2; }
constexpr int MINI_CAPTION = 30, MINI_BODY = 19;
constexpr Vector2 SPELL_MINI_SIZE{960, 120};
// Two spell panels and one gap: 2 * 120 + 8 = 248. The 8 is the spacing of the spell column in
// BuildCardInfo, so change both together.
constexpr float SPELLS_HEIGHT = 2 * SPELL_MINI_SIZE.y + 8;

// A panel of nothing: the view of a state that shows no mark.
framework::Panel* EmptyView(const std::string& name, GameObject* parent) { return PanelOf(Stretch(name, parent), false); }

// ---- templates

GameObject* BuildCardTile(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("CardTile", parent);
    RT(go)->SetSizeDelta(TILE_SIZE);
    // The negative inset makes the outline stick out 6 on each side of the tile. Two neighbours
    // need 12 together, which the grid gaps of 18 and 16 leave them. It is the first child, so the
    // rarity plate and the face are drawn over it and just the rim shows.
    auto* outlineGo = Stretch("Outline", go, -6);
    Rounded("Gold", outlineGo, GOLD, 22);
    auto* rarity = Rounded("Rarity", go, Color::White(), 18);
    // Inset by 5, so a rim of the rarity plate stays visible around the face. The glow and the dim
    // below use the same inset and leave that rim uncovered.
    Rounded("Face", go, WELL, 14, 5);
    // The card sits in the upper part of the tile; a hero's spell row fills the rest.
    auto* holder = Node("Card", go, {0.5f, 1}, {0, -10 - CARD_H * TILE_SCALE / 2}, {CARD_W, CARD_H});
    // The position above is that of the card's centre: 10 from the tile's top edge plus half the
    // scaled height. With the pivot at the centre the card also shrinks around that point; with a
    // top pivot it would sit half a card too low.
    RT(holder)->SetPivot({0.5f, 0.5f});
    RT(holder)->SetLocalScale({TILE_SCALE, TILE_SCALE, 1});

    auto* tile = go->AddComponent<lobby::CardInventoryWrapper>();
    // The tile gets an empty holder and the names of both card templates rather than a card, so
    // one tile template serves heroes and spells alike.
    tile->Configure(holder, CardTemplates::HERO_CARD, CardTemplates::SPELL_CARD);
    auto& selected = tile->ViewSelectedStates();
    selected.SetOutline(PanelOf(outlineGo, false));
    using Selected = lobby::CardInventoryWrapperSelectedStates::SelectedStates;
    // The unmarked state gets a view of its own too, so each of the two states has a panel
    // registered for it.
    selected.Views().AddView(Selected::UnSelected, EmptyView("UnSelected", go));
    auto* glow = Stretch("Selected", go);
    Fill("Glow", glow, {1, 0.9f, 0.6f, 0.10f}, 5);
    selected.Views().AddView(Selected::Selected, PanelOf(glow, false));

    // The used mark: the card dimmed, a tick badge in the lower right corner.
    using Used = lobby::CardInventoryWrapperUsedStates::UsedStates;
    // Created after the card, so the dim and the badge are drawn on top of it. Moving this block
    // above the holder would hide them behind the card.
    auto* used = Stretch("Used", go);
    Fill("Dim", used, {0.02f, 0.03f, 0.07f, 0.62f}, 5);
    auto* badge = Node("Badge", used, {1, 0}, {-8, 8}, {64, 64});
    Rounded("Rim", badge, INK, 14);
    Icon("Ico", badge, {0.5f, 0.5f}, {0, 0}, {52, 52}, ICONS + "Tick");
    tile->ViewUsedStates().Views().AddView(Used::Used, PanelOf(used, false));
    tile->ViewUsedStates().Views().AddView(Used::UnUsed, EmptyView("UnUsed", go));
    go->AddComponent<CardTileLook>()->Configure(tile, rarity);
    return go;
}

// A place of the deck or of the merge bench: a recess the card stands in, the whole place taps.
lobby::ItemCardPlaceUI::Parts PlaceParts(GameObject* go, Vector2 size) {
    // Shared by deck and merge places. It sizes and dresses the object and returns the parts,
    // leaving it to the caller to pass them to its own component's Configure.
    RT(go)->SetSizeDelta(size);
    Dress(go, WELL, PANEL_RIM, 20);
    // The icon hangs from its top edge, so adding 55, half of its 110, puts its centre on the
    // centre of the card. It is created before the card holder, so a card standing in the place
    // covers it.
    Icon("Empty", go, {0.5f, 1}, {0, -16 - CARD_H / 2 + 55}, {110, 110}, ICONS + "Plus")->SetColor({1, 1, 1, 0.25f});
    auto* holder = Node("Card", go, {0.5f, 1}, {0, -16 - CARD_H / 2}, {CARD_W, CARD_H});
    RT(holder)->SetPivot({0.5f, 0.5f});
    // A tap on the card shown is the place's: the card takes no pointer here.
    holder->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    lobby::ItemCardPlaceUI::Parts parts;
    // The button sits on the place itself, so an empty place can be tapped as well as one with a
    // card.
    parts.btn = go->AddComponent<Button>();
    parts.cardPlaceHolder = holder;
    parts.heroCardTemplate = CardTemplates::HERO_CARD;
    parts.spellCardTemplate = CardTemplates::SPELL_CARD;
    return parts;
}

// A place of a deck row, with its remove button in a footer under the card.
GameObject* DeckPlace(GameObject* parent, Vector2 size) {
    auto* go = GameObject::CreateWith<RectTransform>("CardPlace", parent);
    auto* place = go->AddComponent<lobby::ItemCardPlaceBattleDeckUI>();
    // The footer is added to the height before the parts are built: a hero place becomes 380 + 62
    // = 442 high, a spell place 316 + 62 = 378. The card hangs from the top edge, so the extra
    // height falls below it.
    place->Configure(PlaceParts(go, {size.x, size.y + DECK_FOOTER}));
    auto* remove = MakeButton("Remove", go, {0.5f, 0}, {0, 10}, {150, DECK_FOOTER - 8}, {0.34f, 0.1f, 0.13f, 1});
    Icon("Ico", remove->gameObject(), {0.5f, 0.5f}, {0, 2}, {40, 40}, ICONS + "Close");
    // Handed over apart from the shared parts, because merge places use the same parts and have no
    // remove button.
    place->SetButtonRemove(remove);
    return go;
}

// The same recess as a deck place but without the footer, so it stays at PLACE_SIZE.
// BuildMergePanel makes its places from this template.
GameObject* BuildMergePlace(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("MergePlace", parent);
    go->AddComponent<lobby::ItemCardPlaceUI>()->Configure(PlaceParts(go, PLACE_SIZE));
    return go;
}

// One number of a spell: its caption and value on a chip.
GameObject* BuildSpellStat(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("SpellStat", parent);
    RT(go)->SetSizeDelta(SPELL_STAT_SIZE);
    Rounded("Chip", go, INK, 10);
    // The caption runs from 10 to 10 + 270 - 86 = 194 and the value box starts at 270 - 8 - 66 =
    // 196, so the two do not overlap while the number fits its 66.
    auto* caption = LabelAt("Caption", go, {0, 0.5f}, {10, 0}, {SPELL_STAT_SIZE.x - 86, SPELL_STAT_SIZE.y}, 18, MUTED,
                            TextAnchor::MiddleLeft);
    auto* value = LabelAt("Value", go, {1, 0.5f}, {-8, 0}, {66, SPELL_STAT_SIZE.y}, 22, GOLD, TextAnchor::MiddleRight);
    // A long number stays on one line. As it is aligned to the right, it grows leftwards over the
    // caption rather than out of the chip.
    value->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    go->AddComponent<lobby::SpellInfoStatUI>()->Configure(caption, value);
    return go;
}

// The parts of a spell panel laid in a rectangle of `size`: the icon at the left with the passive badge across
// its lower edge, the caption and the description beside it, the number chips in a column at the right
// (`right` more kept free at the right, for the info button).
lobby::SpellInfoMiniUI::Parts SpellParts(GameObject* go, Vector2 size, float ico, int captionSize, int bodySize,
                                         float right) {
    lobby::SpellInfoMiniUI::Parts parts;
    // The frame is 14 larger than the icon inside it, which leaves a border of 7 on each side.
    auto* icoFrame = Plate("IcoFrame", go, {0, 1}, {12, -12}, {ico, ico}, INK, GOLD_DARK, 16);
    parts.ico = Icon("Ico", icoFrame, {0.5f, 0.5f}, {0, 0}, {ico - 14, ico - 14}, "Sprites/Icons/Spells/Attack");
    // The pivot is at the left edge, so taking off 52, half of the badge's 104, centres it under
    // the icon's middle. For an icon of 92 it runs from x 6 to 110 and stays clear of the text,
    // which starts at 120.
    auto* passive = Node("Passive", go, {0, 1}, {12 + ico / 2 - 52, -ico + 4}, {104, 30});
    RT(passive)->SetPivot({0, 0.5f});
    Rounded("Badge", passive, PURPLE, 10);
    Localize(Label(passive, 18, Color::White(), TextAnchor::MiddleCenter, 2), "PASSIVE");
    parts.pnlPassive = PanelOf(passive, false);
    const float textX = ico + 28;
    // What is left between the icon and the chips. The 24 is the 12 at the right edge plus a gap
    // of 12 before the chips. In the small panel this is 960 - 120 - 270 - 72 - 24 = 474: the text
    // ends at 594 and the chips start at 606.
    const float textWidth = size.x - textX - STATS_WIDTH - right - 24;
    parts.caption = LabelAt("Caption", go, {0, 1}, {textX, -6}, {textWidth, captionSize + 12.f}, captionSize, GOLD,
                            TextAnchor::MiddleLeft);
    // Starts 16 below the caption's font size. In the small panel that is 46 from the top, and
    // with 70.4 of height it ends at 116.4, just inside the 120. Larger fonts need a higher panel.
    parts.description = LabelAt("Description", go, {0, 1}, {textX, -captionSize - 16.f},
                                {textWidth, DescriptionHeight(bodySize)}, bodySize, IVORY, TextAnchor::UpperLeft);
    auto* stats = Node("Stats", go, {1, 0.5f}, {-12 - right, 0}, {STATS_WIDTH, STATS_HEIGHT});
    auto* column = stats->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(3);
    column->SetChildAlignment(TextAnchor::MiddleCenter);
    // The column starts empty. The panel gets the column and the template's name, so the chips can
    // be made for the spell it shows.
    parts.statsPlaceHolder = stats->transform();
    parts.statTemplate = SPELL_STAT;
    return parts;
}

GameObject* BuildSpellMini(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("SpellInfoMini", parent);
    RT(go)->SetSizeDelta(SPELL_MINI_SIZE);
    Dress(go, {0.1f, 0.12f, 0.22f, 1}, BAR_RIM, 18);
    // The 72 kept free holds the info button. Its left edge is 12 + 62 = 74 from the panel's right
    // edge and the chips end at 84, so 10 remain between them.
    auto parts = SpellParts(go, SPELL_MINI_SIZE, 92, MINI_CAPTION, MINI_BODY, 72);
    parts.btnInfo = IconButton("Info", go, {1, 0.5f}, {-12, 0}, 62, BLUE, ICONS + "Info")->Button();
    go->AddComponent<lobby::SpellInfoMiniUI>()->Configure(parts);
    return go;
}

// Used by the price row of the merge panel. The icon ends at 68 and the value runs from 78 to 210,
// inside the width of 220.
GameObject* BuildPriceItem(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("PriceItem", parent);
    RT(go)->SetSizeDelta({220, 72});
    Rounded("Rim", go, BAR_RIM, 24);
    Rounded("Well", go, INK, 22, 3);
    auto* ico = Icon("Ico", go, {0, 0.5f}, {8, 0}, {60, 60}, "Sprites/Icons/Resources/Coins");
    auto* value = LabelAt("Value", go, {0, 0.5f}, {78, 0}, {132, 60}, BODY, IVORY, TextAnchor::MiddleLeft);
    auto* item = go->AddComponent<framework::ItemIcoValueUI>();
    item->Configure(ico, value);
    item->Show();
    return go;
}

// ---- the card info panel

// A hero's number under the preview: a coloured badge with the number.
battle::CardStat* InfoStat(GameObject* row, const std::string& name, float x, Color color) {
    constexpr Vector2 SIZE{118, 56};
    auto* go = Node(name, row, {0, 0.5f}, {x, 0}, SIZE);
    Rounded("Badge", go, color, 12);
    auto* value = LabelAt("Value", go, {0.5f, 0.5f}, {0, 0}, SIZE, 34, Color::White());
    value->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto* stat = go->AddComponent<battle::CardStat>();
    stat->SetText(value);
    // The number may use 118 - 12 = 106 of the badge, 6 less on each side. The text itself is set
    // to overflow, so it does not wrap.
    stat->SetFitWidth(SIZE.x - 12);
    return stat;
}

}  // namespace

// Ties the template names to their builders. It has to run before a list or panel instantiates one
// of them; BuildMergePanel does so while it is being built, so registering after that would be too
// late.
void RegisterCardTemplates() {
    World::RegisterTemplate(CARD_TILE, BuildCardTile);
    World::RegisterTemplate(CARD_PLACE, [](GameObject* parent) { return DeckPlace(parent, PLACE_SIZE); });
    World::RegisterTemplate(SPELL_CARD_PLACE, [](GameObject* parent) { return DeckPlace(parent, SPELL_PLACE_SIZE); });
    World::RegisterTemplate(MERGE_PLACE, BuildMergePlace);
    World::RegisterTemplate(SPELL_MINI, BuildSpellMini);
    World::RegisterTemplate(SPELL_STAT, BuildSpellStat);
    World::RegisterTemplate(PRICE_ITEM, BuildPriceItem);
}

// Serves both the cards page, at a width of 1040, and the choose-card dialog, at 1000. The preview
// has a fixed width and the column beside it takes up the difference. The parts are gathered from
// top to bottom and handed over in one Configure at the end.
lobby::CardInfoUI* BuildCardInfo(GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* plate = TitledPlate("CardInfo", parent, anchor, position, size, "CARD INFO", ICONS + "TabCards");
    lobby::CardInfoUI::Parts parts;

    // The preview: the live card on a background in the rarity's colour.
    constexpr float TOP = TITLE_BAND + 8;
    // The height is the card, its spell row and a margin of 12 above and below. The stage ends at
    // x 292, which leaves 24 before the column at X.
    auto* stage = Node("Stage", plate, {0, 1}, {20, -TOP}, {272, CARD_H + SPELL_ROW + 24});
    Rounded("Rim", stage, BAR_RIM, 18);
    auto* bg = Stretch("Background", stage, 3);
    parts.imgBackground = Fill("Tint", bg, Color::White());
    // A darker strip at the foot, where a hero's spell row stands. Its 266 is the stage's width
    // less the background's inset of 3 on both sides.
    Box("Floor", bg, {0.5f, 0}, {0, 0}, {266, SPELL_ROW + 10}, {0, 0, 0, 0.35f});
    auto* holder = Node("Card", stage, {0.5f, 1}, {0, -12 - CARD_H / 2}, {CARD_W, CARD_H});
    RT(holder)->SetPivot({0.5f, 0.5f});
    parts.cardPlaceHolder = holder;
    parts.heroCardTemplate = CardTemplates::HERO_CARD;
    parts.spellCardTemplate = CardTemplates::SPELL_CARD;

    // Beside it: the name, the rarity badge, the hero's numbers, the copies and the upgrade.
    constexpr float X = 316;
    // 24 stay free at the right: 700 for a panel of 1040 and 660 for one of 1000.
    const float width = size.x - X - 24;
    parts.txtCaption = LabelAt("Caption", plate, {0, 1}, {X, -TOP + 6}, {width, 76}, TITLE, IVORY, TextAnchor::MiddleLeft);
    auto* rarity = Node("Rarity", plate, {0, 1}, {X, -TOP - 76}, {340, 48});
    auto* rarityBody = rarity->AddComponent<Image>();
    rarityBody->SetRaycastTarget(false);
    Fill("Back", rarity, INK, 4);
    auto* rarityFill = Fill("Fill", rarity, Color::White(), 4);
    // The label is created after the two fills, so the rarity's name is drawn over them.
    auto* rarityText = Label(rarity, 28, Color::White(), TextAnchor::MiddleCenter, 6);
    auto* rarityUI = rarity->AddComponent<battle::RarityVisualizerUI>();
    rarityUI->Configure(rarityText, rarityFill, rarityBody);
    parts.rarityVisualizerUI = rarityUI;

    auto* statsGo = Node("Stats", plate, {0, 1}, {X, -TOP - 134}, {width, 56});
    auto* stats = statsGo->AddComponent<battle::CardStatsVisualizerUI>();
    using Stats = battle::CardStatsVisualizerUI::Stats;
    // The badges are 118 wide and placed 130 apart, so gaps of 12 lie between them. All three end
    // at 260 + 118 = 378, well inside the narrower column of 660.
    stats->SetCardStat(Stats::Health, InfoStat(statsGo, "Health", 0, HP_COLOR));
    stats->SetCardStat(Stats::Mana, InfoStat(statsGo, "Mana", 130, MANA_COLOR));
    stats->SetCardStat(Stats::Damage, InfoStat(statsGo, "Damage", 260, DAMAGE_COLOR));
    parts.cardStatsVisualizerUI = stats;

    // The copies held against those the next upgrade needs.
    auto* copies = Node("Copies", plate, {0, 1}, {X, -TOP - 200}, {width, 84});
    Localize(LabelAt("Title", copies, {0, 1}, {0, 0}, {width, 36}, 26, MUTED, TextAnchor::MiddleLeft), "COPIES");
    auto* barGo = Node("Bar", copies, {0, 0}, {0, 4}, {width, 46});
    Rounded("Rim", barGo, BAR_RIM, 16);
    Rounded("Well", barGo, INK, 14, 3);
    auto* fill = Fill("Fill", barGo, GREEN, 7);
    // A filled image shows a share of itself from 0 to 1 without changing its rectangle, so the
    // bar keeps its inset of 7 inside the rim at any amount.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);  // a panel's first card fills the bar from empty
    auto* bar = barGo->AddComponent<framework::SmoothBarUI>();
    bar->Configure(fill, 0.1f, 1.5f);
    parts.barCardsToUpgrade = bar;
    parts.txtCardsToUpgrade = Label(barGo, 30, Color::White());
    parts.pnlCardsToUpgrade = PanelOf(copies, true);

    // The price and the upgrade button, or the "fully upgraded" badge in their place.
    const float buttonY = -TOP - 294;
    auto* upgrade = MakeButton("Upgrade", plate, {0, 1}, {X, buttonY}, {width, 94}, GREEN);
    auto* price = Node("Price", upgrade->gameObject(), {0, 0.5f}, {18, 0}, {200, 72});
    Rounded("Well", price, {0, 0, 0, 0.35f}, 20);
    auto* priceIco = Icon("Ico", price, {0, 0.5f}, {6, 0}, {60, 60}, "Sprites/Icons/Resources/Coins");
    auto* priceValue = LabelAt("Value", price, {0, 0.5f}, {72, 0}, {122, 60}, BODY, Color::White(), TextAnchor::MiddleLeft);
    auto* priceItem = price->AddComponent<framework::ItemIcoValueUI>();
    priceItem->Configure(priceIco, priceValue);
    priceItem->Show();
    parts.icoValuePriceUpgrade = priceItem;
    // The width follows the button so that the caption stays clear of the price. On a button of
    // 700 it is 450 wide and starts at 230, while the price ends at 218. On one of 660 it is 410
    // wide and starts at 230 again.
    auto* upgradeCaption = LabelAt("Text", upgrade->gameObject(), {1, 0.5f}, {-20, 0}, {width - 250, 84}, HEADING,
                                   Color::White(), TextAnchor::MiddleCenter);
    upgradeCaption->SetOutline({0, 0, 0, 0.8f}, 3);
    upgrade->SetCaption(Localize(upgradeCaption, "UPGRADE"));
    parts.btnUpgrade = upgrade;
    // Covers exactly the copies block and the button: 84 + 10 + 94 = 188, starting at the same
    // height as the copies. If either of them is moved or resized, this has to follow.
    auto* maxed = Node("MaxUpgraded", plate, {0, 1}, {X, -TOP - 200}, {width, 188});
    Rounded("Rim", maxed, GOLD_DARK, 20);
    Rounded("Face", maxed, {0.2f, 0.16f, 0.08f, 1}, 18, 4);
    Icon("Ico", maxed, {0, 0.5f}, {22, 0}, {120, 120}, ICONS + "Level");
    Localize(LabelAt("Text", maxed, {0, 0.5f}, {160, 0}, {width - 180, 150}, HEADING, GOLD, TextAnchor::MiddleCenter),
             "FULLY UPGRADED");
    parts.pnlMaxUpgraded = PanelOf(maxed, false);

    // The card's spells, one under the other below the preview.
    auto* spells = Node("Spells", plate, {0.5f, 0}, {0, 16}, {size.x - 40, SPELLS_HEIGHT});
    auto* spellRow = spells->AddComponent<VerticalLayoutGroup>();
    spellRow->SetSpacing(8);
    spellRow->SetChildAlignment(TextAnchor::MiddleCenter);
    parts.additionsSpellsPlaceHolder = spells->transform();
    parts.spellInfoMiniTemplate = SPELL_MINI;

    auto* info = plate->AddComponent<lobby::CardInfoUI>();
    info->Configure(parts);
    return info;
}

// Builds a scrolling grid from three nested objects: the plate, a view inset by 12, and a content
// object that grows with the rows. Both callers ask for five columns. The size may be changed
// afterwards, as the view and the content follow the plate.
lobby::CardsInventoryUI* BuildInventory(GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                                        int columns) {
    auto* go = Plate("CardsInventory", parent, anchor, position, size, WELL, BAR_RIM, 24);
    auto* view = Stretch("View", go);
    RT(view)->Stretch(12, 12, 12, 12);
    auto* content = Node("Content", view, {0.5f, 1}, {0, 0}, {size.x - 24, 0});
    // Anchored along the view's whole top edge. With a size delta of 0 the width then follows the
    // view, which replaces the width given to Node above.
    RT(content)->SetAnchors({0, 1}, {1, 1});
    RT(content)->SetSizeDelta({0, 0});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(TILE_SIZE);
    grid->SetSpacing({18, 16});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    grid->SetPadding({0, 0, 12, 12});
    // The height follows the rows of the grid, which gives the scroll its range. Without this the
    // content would stay at height 0 and there would be nothing to scroll.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(RT(content));
    scroll->SetHorizontal(false);
    auto* hit = view->AddComponent<Image>();  // drags between the tiles scroll too
    // An image with a clear colour draws nothing but still takes the pointer, which is what the
    // drag needs.
    hit->SetColor(Color::Clear());
    auto* inventory = go->AddComponent<lobby::CardsInventoryUI>();
    // The list gets its parent and the tile's template name. No tiles are made here.
    inventory->Cards().Configure(content->transform(), CARD_TILE);
    return inventory;
}

namespace {

// One row of the deck, used for heroes and spells with a different height and place template. The
// width of 1000 holds four places, 4 * 232 + 3 * 18 = 982, but not five.
lobby::BattleDeckUI* DeckRow(GameObject* parent, const std::string& name, float y, float height,
                             const std::string& place) {
    auto* go = Node(name, parent, {0.5f, 1}, {0, y}, {1000, height});
    auto* layout = go->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(18);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* row = go->AddComponent<lobby::BattleDeckUI>();
    row->PlacesForCard().Configure(go->transform(), place);
    row->Show();
    return row;
}

// A row title: the kind's icon and its name, across the plate.
void RowTitle(GameObject* plate, const std::string& name, float y, const std::string& key, const std::string& icon) {
    auto* go = Node(name, plate, {0.5f, 1}, {0, y}, {980, 60});
    // Drawn before the band, so the line seems to run out from both of its sides.
    Box("Line", go, {0.5f, 0.5f}, {0, 0}, {980, 2}, {1, 1, 1, 0.12f});
    auto* band = Node("Band", go, {0.5f, 0.5f}, {0, 0}, {360, 60});
    Rounded("Band", band, {0.18f, 0.21f, 0.37f, 1}, 18);
    Icon("Ico", band, {0, 0.5f}, {16, 0}, {48, 48}, icon);
    Localize(LabelAt("Title", band, {0, 0.5f}, {74, 0}, {270, 56}, BODY, GOLD, TextAnchor::MiddleLeft), key);
}

framework::Panel* BattleDeck(GameObject* parent) {
    auto* page = Stretch("BattleDeck", parent);
    // Keeps 130 free at the top for the category strip, which lies on the parent page.
    RT(page)->Stretch(0, 0, 0, 130);
    auto* plate = TitledPlate("Deck", page, {0.5f, 1}, {0, 0}, {1040, 1130}, "BATTLE DECK", ICONS + "Deck");
    auto* deck = page->AddComponent<lobby::BattleDeckAllUI>();
    RowTitle(plate, "HeroesTitle", -120, "HEROES", "Sprites/Icons/Heroes/Aldero");
    // The rows are placed by fixed numbers. This one is 380 + 62 + 16 = 458 high and ends at -644,
    // 16 above the next title. The spells row is 394 high and ends at -1120, 10 inside the plate
    // of 1130. A higher place or footer means moving what lies below.
    deck->SetBattleDeckCards(DeckRow(plate, "Heroes", -186, PLACE_SIZE.y + DECK_FOOTER + 16, CARD_PLACE));
    RowTitle(plate, "SpellsTitle", -660, "SPELLS", "Sprites/Icons/SpellCards/FireBall");
    deck->SetBattleDeckSpellsCards(DeckRow(plate, "Spells", -726, SPELL_PLACE_SIZE.y + DECK_FOOTER + 16, SPELL_CARD_PLACE));
    return deck;
}

// Lays out the page from the top: the kind strip of 96, the card info from 106 down, and the
// inventory in what is left. The controllers and panels it makes are handed to the lobby UI along
// the way.
framework::Panel* CardsScreen(GameObject* parent, lobby::LobbyUI& ui) {
    auto* page = Stretch("Cards", parent);
    RT(page)->Stretch(0, 0, 0, 126);
    // The card-kind strip, shown on this page only.
    auto& kinds = ui.CardsTypesCategoriesController();
    auto* strip = Strip("CardsTypes", page, 0);
    // Narrower than the category strip above. Two buttons of 330 centred at -170 and 170 span 670
    // of the 700, with 10 between them.
    RT(strip)->SetSizeDelta({700, 96});
    using K = lobby::CardsTypesCategories;
    kinds.AddCategoryButton(K::Heroes, StripButton(strip, "Heroes", -170, 330, "HEROES", "Sprites/Icons/Heroes/Aldero"));
    kinds.AddCategoryButton(K::Spells, StripButton(strip, "Spells", 170, 330, "SPELLS", "Sprites/Icons/SpellCards/FireBall"));
    kinds.SetPanel(PanelOf(strip, true));

    auto* info = BuildCardInfo(page, {0.5f, 1}, {0, -106}, {1040, CARD_INFO_HEIGHT});
    ui.SetCardInfo(info);
    // A child of the card info rather than of the page, so it stays in that panel's upper right
    // corner and is shown or hidden with it.
    auto* collectedGo = Plate("CollectedCards", info->gameObject(), {1, 1}, {-20, -18}, {220, 64}, WELL, BAR_RIM, 24);
    Icon("Ico", collectedGo, {0, 0.5f}, {10, 0}, {48, 48}, ICONS + "Deck");
    auto* collected = collectedGo->AddComponent<lobby::CollectedCardsUI>();
    auto* count = LabelAt("Txt", collectedGo, {0, 0.5f}, {66, 0}, {144, 56}, SMALL, IVORY, TextAnchor::MiddleLeft);
    count->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    collected->SetTextCollected(count);
    collected->Show();
    ui.SetCollectedCards(collected);

    auto* inventory = BuildInventory(page, {0.5f, 0}, {0, 0}, {1040, 0}, 5);
    // The inventory was built with a height of 0 and is now stretched over the page's height. The
    // negative size delta takes off the 106 above the card info, its height and a gap of 12. With
    // the pivot at the bottom all of that comes off the top, so a taller screen shows more rows.
    RT(inventory->gameObject())->SetAnchors({0.5f, 0}, {0.5f, 1});
    RT(inventory->gameObject())->SetSizeDelta({1040, -(106 + CARD_INFO_HEIGHT + 12)});
    RT(inventory->gameObject())->SetPivot({0.5f, 0});
    ui.SetCardsInventory(inventory);
    return page->AddComponent<framework::Panel>();
}

}  // namespace

// Joins two strip buttons and two panels under the same category keys, so each button has a panel
// to open. Buttons and panels must be added with matching keys.
framework::Panel* BuildCardsPage(GameObject* pages, lobby::LobbyUI& ui) {
    auto* page = Stretch("Cards", pages);
    auto& tabs = ui.CardsCategoriesController();
    auto* strip = Strip("CardsCategories", page, -10);
    using C = lobby::CardsCategories;
    tabs.AddCategoryButton(C::Cards, StripButton(strip, "Cards", -258, 500, "CARDS", "TabCards"));
    tabs.AddCategoryButton(C::BattleDeck, StripButton(strip, "BattleDeck", 258, 500, "BATTLE DECK", "Deck"));
    tabs.AddCategoryPanel(C::Cards, CardsScreen(page, ui));
    auto* deck = BattleDeck(page);
    tabs.AddCategoryPanel(C::BattleDeck, deck);
    // The cast is unchecked. It holds because BattleDeck returns the very BattleDeckAllUI
    // component it added to its page; returning another panel there would still compile and break
    // here.
    ui.SetBattleDeckAll(static_cast<lobby::BattleDeckAllUI*>(deck));
    return page->AddComponent<framework::Panel>();
}

// ---- dialogs

void BuildCardDialogs(GameObject* layer, lobby::LobbyUI& ui) {
    // The choice of a card: its info, the candidates and the choose button.
    constexpr float CHOOSE_HEIGHT = 1800, BUTTON_ROOM = 170;
    auto choose =
        MakeDialog<lobby::ChooseCardModalUI>("ChooseCardModal", layer, {1040, CHOOSE_HEIGHT}, "CHOOSE CARD", "Deck");
    choose.modal->SetCardInfo(BuildCardInfo(choose.body, {0.5f, 1}, {0, -TITLE_BAND - 4}, {1000, CARD_INFO_HEIGHT}));
    // Starts 10 below the card info. Its height is what remains of the 1800 after the title, the
    // info and BUTTON_ROOM. The button takes 28 + 120 = 148 of those 170, so 22 stay free above
    // it.
    auto* grid = BuildInventory(choose.body, {0.5f, 1}, {0, -TITLE_BAND - CARD_INFO_HEIGHT - 14},
                                {1000, CHOOSE_HEIGHT - TITLE_BAND - CARD_INFO_HEIGHT - 14 - BUTTON_ROOM}, 5);
    choose.modal->SetCardsInventory(grid);
    // The choose button's text comes from what choosing means (the action model), not from the text table.
    auto* button = MakeButton("BtnChoose", choose.body, {0.5f, 0}, {0, 28}, {700, 120}, GREEN);
    Icon("Ico", button->gameObject(), {0, 0.5f}, {22, 2}, {84, 84}, ICONS + "Deck");
    auto* chooseText = Label(button->gameObject(), BODY, Color::White(), TextAnchor::MiddleCenter);
    // The text starts at 116, after the icon, which ends at 22 + 84 = 106.
    RT(chooseText->gameObject())->Stretch(116, 8, 16, 8);
    chooseText->SetOutline({0, 0, 0, 0.8f}, 3);
    // Until the first card is highlighted (a list without cards highlights none).
    chooseText->SetText(framework::Localizer::Localize(lobby::BattleDeckActionModel::KEY_FREE));
    button->SetCaption(chooseText);
    choose.modal->SetButtonChoose(button);
    choose.modal->Hide();
    ui.SetChooseCardModal(choose.modal);
    // The spell details, over the choose-card dialog whose card info also opens them: the spell's panel at large and how it acts.
    constexpr Vector2 LARGE{1000, 220};
    // The height adds up the dialog from top to bottom: title, gap of 20, spell panel of 220, gap
    // of 30, action row of 170 and a margin of 40. The row below is pinned to the bottom with the
    // same 170 and 40, so change them together.
    constexpr Vector2 SPELL_SIZE{1040, TITLE_BAND + 20 + LARGE.y + 30 + 170 + 40};
    auto spell = MakeDialog<lobby::SpellInfoAdvancedModal>("SpellInfoAdvancedModal", layer, SPELL_SIZE, "SPELL INFO",
                                                           ICONS + "Info");
    auto* large = Plate("SpellInfoMini", spell.body, {0.5f, 1}, {0, -TITLE_BAND - 20}, LARGE, {0.1f, 0.12f, 0.22f, 1},
                        BAR_RIM, 20);
    auto* mini = large->AddComponent<lobby::SpellInfoMiniUI>();
    // No room is kept at the right, as this panel has no info button. The text gets 1000 - 178 -
    // 270 - 24 = 528.
    mini->Configure(SpellParts(large, LARGE, 150, HEADING, SMALL, 0));
    spell.modal->SetSpellInfoMiniUI(mini);
    // Builds one explanation row. Both rows lie in the same rectangle, so just one may be visible
    // at a time; registering them as views of the spell action leaves that choice to the modal. A
    // further kind of action would need a row here as well.
    auto action = [&](const std::string& name, const std::string& key, const std::string& icon) {
        auto* go = Node(name, spell.body, {0.5f, 0}, {0, 40}, {LARGE.x, 170});
        Rounded("Rim", go, BAR_RIM, 20);
        Rounded("Well", go, WELL, 18, 3);
        Icon("Ico", go, {0, 0.5f}, {24, 0}, {110, 110}, icon);
        Localize(LabelAt("Text", go, {0, 0.5f}, {156, 0}, {LARGE.x - 180, 150}, BODY, IVORY, TextAnchor::MiddleLeft), key);
        return PanelOf(go, false);
    };
    spell.modal->SpellAction().AddView(data::SpellActions::ActiveToTarget,
                                       action("ActiveToTarget", "SPELL_ACTIVE_TO_TARGET", ICONS + "Target"));
    spell.modal->SpellAction().AddView(data::SpellActions::Passive, action("Passive", "SPELL_PASSIVE", ICONS + "Passive"));
    spell.modal->Hide();
    ui.SetCardSpellInfoAdvanced(spell.modal);

}

void BuildMergePanel(GameObject* layer, lobby::LobbyUI& ui) {
    // Over the cards page like a dialog; no shade button: only its back button hides it.
    auto* root = Stretch("MergeCards", layer);
    // The shade has an image and no button. The image takes the taps meant for the page behind it,
    // and a tap on it closes nothing.
    Stretch("Shade", root)->AddComponent<Image>()->SetColor(SHADE);
    auto* body = TitledPlate("Body", root, {0.5f, 0.5f}, {0, 0}, {1040, 820}, "MERGE", ICONS + "Merge");
    // The component sits on the root and not on the plate, so hiding it takes the shade away too.
    auto* merge = root->AddComponent<lobby::MergeCardsUI>();
    merge->SetButtonBack(IconButton("Back", body, {1, 1}, {-14, -14}, 86, RED, ICONS + "Close"));
    auto* places = Node("Places", body, {0.5f, 1}, {0, -TITLE_BAND - 30}, {1000, PLACE_SIZE.y});
    auto* row = places->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(40);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    for (int i = 0; i < lobby::MergeCardsUI::MERGE_PLACES; ++i) {
        // The places are made now, in order, so the order of AddItemPlace matches the number in
        // the name. Three of them take 3 * 232 + 2 * 40 = 776 of the row's 1000; a fourth would
        // need 1048 and not fit.
        auto* place = Instantiate(MERGE_PLACE, places);
        place->SetName("Place_" + std::to_string(i));
        merge->AddItemPlace(place->GetComponent<lobby::ItemCardPlaceUI>());
    }
    // The notes under the places, one at a time.
    auto note = [&](const std::string& name, const std::string& key, Color color) {
        // Both notes share this spot, 30 below the places, which end 30 + 380 under the title
        // band.
        auto* go = Node(name, body, {0.5f, 1}, {0, -TITLE_BAND - PLACE_SIZE.y - 60}, {960, 80});
        Rounded("Band", go, color, 18);
        Icon("Ico", go, {0, 0.5f}, {16, 0}, {56, 56}, ICONS + "Marker");
        auto* text = Localize(Label(go, SMALL, Color::White(), TextAnchor::MiddleCenter), key);
        RT(text->gameObject())->Stretch(84, 6, 24, 6);
        return PanelOf(go, false);
    };
    // C++ does not fix the order in which these two arguments are evaluated, so either note may
    // become the first child. Nothing should rely on their sibling order.
    merge->SetNotes(note("NeedCards", "MORE CARDS NEEDED", {0.3f, 0.22f, 0.5f, 1}),
                    note("NotEnoughResources", "NOT ENOUGH RESOURCES", {0.55f, 0.16f, 0.18f, 1}));
    // Spans -430 to 30 from the middle, and the merge button starts at 240 - 210 = 30, so the two
    // just meet. Two price items fit: 2 * 220 + 12 = 452 of 460.
    auto* pricesGo = Node("Prices", body, {0.5f, 0}, {-200, 40}, {460, 120});
    auto* pricesRow = pricesGo->AddComponent<HorizontalLayoutGroup>();
    pricesRow->SetSpacing(12);
    pricesRow->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* prices = pricesGo->AddComponent<lobby::PricesVisualizerUI>();
    prices->Items().Configure(pricesGo->transform(), PRICE_ITEM);
    merge->SetPricesVisualizer(prices);
    auto* button = TextButton("BtnMerge", body, {0.5f, 0}, {240, 40}, {420, 120}, PURPLE, "MERGE", HEADING);
    Icon("Ico", button->gameObject(), {0, 0.5f}, {18, 2}, {80, 80}, ICONS + "Merge");
    // Looks up the label by its child name, which must stay the one TextButton gives it. The left
    // inset of 100 clears the icon, which ends at 18 + 80 = 98.
    RT(button->transform()->Find("Text")->gameObject())->Stretch(100, 8, 12, 8);
    // The button starts out inactive, as the panel is built with no cards chosen.
    button->SetState(framework::CustomButton::States::DeActive);
    merge->SetButtonMerge(button);
    merge->Hide();
    ui.SetMergeCards(merge);
}

}  // namespace scenes::lobbyscene
