// The pages of the lobby's main tabs other than Battle: seasons, cards (with the battle deck), shop (with the
// fortune wheel) and bonuses, with their sub-tab strips; and the templates of their lists.
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/StateCategoryButton.h"
#include "lobby/cards/BattleDeckAllUI.h"
#include "lobby/cards/BattleDeckUI.h"
#include "lobby/cards/CardInfoUI.h"
#include "lobby/cards/CardInventoryWrapper.h"
#include "lobby/cards/CardsInventoryUI.h"
#include "lobby/cards/CollectedCardsUI.h"
#include "lobby/cards/ItemCardPlaceUI.h"
#include "lobby/cards/MergeCardsUI.h"
#include "lobby/daily/DailyBonusUI.h"
#include "lobby/daily/DailyMissionsUI.h"
#include "lobby/seasons/SeasonsUI.h"
#include "lobby/shop/FortuneWheel.h"
#include "lobby/shop/PremiumShopOfferObject.h"
#include "lobby/shop/PremiumShopUI.h"
#include "scenes/lobby/CardTileLook.h"
#include "scenes/lobby/LobbyBuild.h"
#include "scenes/lobby/LobbyKit.h"

namespace scenes::lobbyscene {

using namespace engine;
using namespace lobbykit;

namespace {

const std::string ICONS = "Sprites/Icons/Lobby/";

// One button of a sub-tab strip: gold while its tab is shown, dim otherwise.
framework::StateCategoryButton* StripButton(GameObject* strip, const std::string& name, float x, float width,
                                            const std::string& key, const std::string& icon) {
    auto* custom = MakeButton(name, strip, {0.5f, 0.5f}, {x, 0}, {width, 84}, {0.86f, 0.6f, 0.18f, 1},
                              {0.2f, 0.23f, 0.38f, 1});
    auto* go = custom->gameObject();
    Icon("Ico", go, {0, 0.5f}, {18, 2}, {58, 58}, icon.find('/') == std::string::npos ? ICONS + icon : icon);
    auto* caption = Localize(LabelAt("Caption", go, {0, 0.5f}, {84, 2}, {width - 100, 70}, SMALL, Color::White(),
                                     TextAnchor::MiddleLeft),
                             key);
    custom->SetCaption(caption);
    auto* tab = go->AddComponent<framework::StateCategoryButton>();
    tab->SetButton(custom);
    return tab;
}

// A strip of two sub-tabs on a recess, across the top of a page.
GameObject* Strip(const std::string& name, GameObject* parent, float y) {
    auto* strip = Node(name, parent, {0.5f, 1}, {0, y}, {1040, 108});
    Rounded("Rim", strip, BAR_RIM, 28);
    Rounded("Well", strip, WELL, 26, 3);
    return strip;
}

// The caption of a stand-in page: a wrapped summary of what it holds.
Text* Summary(GameObject* plate, float top, float bottom, int fontSize = BODY) {
    auto* go = Stretch("Caption", plate);
    RT(go)->Stretch(36, bottom, 36, top);
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetFontStyle(FontStyle::Bold);
    text->SetColor(IVORY);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetOutline({0, 0, 0, 0.75f}, 2);
    return text;
}

GameObject* BuildCardTile(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("CardTile", parent);
    RT(go)->SetSizeDelta({236, 170});
    auto* group = go->AddComponent<CanvasGroup>();
    auto* hit = go->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    auto* outlineGo = Stretch("Selected", go, -8);
    Rounded("Outline", outlineGo, GOLD, 24);
    auto* outline = PanelOf(outlineGo, false);
    auto* rarity = Rounded("Rarity", go, Color::White(), 20);
    Rounded("Face", go, PANEL, 16, 6);
    auto* caption = Label(go, 26, IVORY, TextAnchor::MiddleCenter, 14);
    auto* tile = go->AddComponent<lobby::CardInventoryWrapper>();
    tile->SetCaption(caption);
    auto* button = go->AddComponent<Button>();
    Ref<lobby::CardInventoryWrapper> target(tile);
    tile->Own(button->OnClick().Subscribe([target] {
        if (auto* t = target.TryGet()) t->SimulateClick();
    }));
    auto* look = go->AddComponent<CardTileLook>();
    look->Configure(tile, rarity, outline, group);
    return go;
}

GameObject* CardPlace(GameObject* parent, const std::string& name, Vector2 size) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->SetSizeDelta(size);
    Dress(go, WELL, PANEL_RIM, 20);
    auto* caption = Label(go, 26, IVORY, TextAnchor::MiddleCenter, 12);
    auto* place = go->AddComponent<lobby::ItemCardPlaceUI>();
    place->SetCaption(caption);
    auto* button = go->AddComponent<Button>();
    Ref<lobby::ItemCardPlaceUI> target(place);
    place->Own(button->OnClick().Subscribe([target] {
        if (auto* p = target.TryGet()) p->Click();
    }));
    return go;
}

GameObject* BuildCardPlace(GameObject* parent) { return CardPlace(parent, "CardPlace", {230, 200}); }

GameObject* BuildOffer(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("Offer", parent);
    RT(go)->SetSizeDelta({326, 330});
    Dress(go, PANEL, PANEL_RIM, 22);
    auto* widget = go->AddComponent<lobby::PremiumShopOfferObject>();
    auto* caption = LabelAt("Caption", go, {0.5f, 1}, {0, -16}, {0, 200}, 28, IVORY);
    RT(caption->gameObject())->SetAnchors({0, 1}, {1, 1});
    RT(caption->gameObject())->SetSizeDelta({-36, 200});
    widget->SetCaption(caption);
    auto* buy = MakeButton("Buy", go, {0, 0}, {18, 18}, {196, 90}, GREEN);
    Icon("Ico", buy->gameObject(), {0.5f, 0.5f}, {0, 2}, {64, 64}, ICONS + "TabShop");
    widget->SetButtonBuy(buy);
    auto* info = MakeButton("Info", go, {1, 0}, {-18, 18}, {90, 90}, BLUE);
    Label(info->gameObject(), HEADING, Color::White())->SetText("?");
    widget->SetButtonInfo(info);
    widget->Show();
    return go;
}

}  // namespace

void RegisterTemplates() {
    World::RegisterTemplate(CARD_TILE, BuildCardTile);
    World::RegisterTemplate(CARD_PLACE, BuildCardPlace);
    World::RegisterTemplate(OFFER, BuildOffer);
}

// ---- seasons

framework::Panel* BuildSeasonsPage(GameObject* pages, lobby::LobbyUI& ui) {
    auto* page = Stretch("Seasons", pages);
    auto* plate = TitledPlate("Ladder", page, {0.5f, 0.5f}, {0, 0}, {1000, 1100}, "SEASONS", ICONS + "TabSeasons");
    Icon("Trophy", plate, {0.5f, 1}, {0, -150}, {300, 300}, ICONS + "TabSeasons")->SetColor({1, 1, 1, 0.9f});
    auto* seasons = page->AddComponent<lobby::SeasonsUI>();
    seasons->SetCaption(Summary(plate, 480, 60, HEADING));
    ui.SetSeasons(seasons);
    return seasons;
}

// ---- cards

lobby::CardInfoUI* BuildCardInfo(GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* plate = TitledPlate("CardInfo", parent, anchor, position, size, "CARD INFO", ICONS + "TabCards");
    auto* info = plate->AddComponent<lobby::CardInfoUI>();
    info->SetCaption(Summary(plate, TITLE_BAND + 6, 20, SMALL));
    RT(info->transform()->Find("Caption")->gameObject())->Stretch(30, 20, 260, TITLE_BAND + 6);
    auto* upgrade = MakeButton("Upgrade", plate, {1, 0}, {-24, 24}, {210, 110}, GREEN);
    Icon("Ico", upgrade->gameObject(), {0.5f, 0.5f}, {0, 2}, {76, 76}, ICONS + "Upgrade");
    Ref<lobby::CardInfoUI> target(info);
    info->Own(upgrade->OnClick().Subscribe([target] {
        if (auto* i = target.TryGet()) i->ClickUpgrade();
    }));
    return info;
}

lobby::CardsInventoryUI* BuildInventory(GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                                        int columns) {
    auto* go = Plate("CardsInventory", parent, anchor, position, size, WELL, BAR_RIM, 24);
    auto* view = Stretch("View", go);
    RT(view)->Stretch(14, 56, 14, 14);
    auto* content = Node("Content", view, {0.5f, 1}, {0, 0}, {size.x - 28, 0});
    RT(content)->SetAnchors({0, 1}, {1, 1});
    RT(content)->SetSizeDelta({0, 0});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({236, 170});
    grid->SetSpacing({14, 14});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    grid->SetPadding({0, 0, 10, 10});
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(RT(content));
    scroll->SetHorizontal(false);
    auto* hit = view->AddComponent<Image>();  // drags between the tiles scroll too
    hit->SetColor(Color::Clear());
    auto* inventory = go->AddComponent<lobby::CardsInventoryUI>();
    inventory->Cards().Configure(content->transform(), CARD_TILE);
    // The count of tiles, in the corner under the list.
    auto* count = LabelAt("Caption", go, {1, 0}, {-28, 10}, {600, 40}, 26, MUTED, TextAnchor::MiddleRight);
    inventory->SetCaption(count);
    return inventory;
}

namespace {

lobby::MergeCardsUI* Merge(GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* plate = TitledPlate("MergeCards", parent, anchor, position, size, "MERGE", ICONS + "Merge");
    auto* merge = plate->AddComponent<lobby::MergeCardsUI>();
    float x = -300;
    for (int i = 0; i < lobby::MergeCardsUI::MERGE_PLACES; ++i, x += 200) {
        auto* place = CardPlace(plate, "Place_" + std::to_string(i), {180, 150});
        RT(place)->Place({0.5f, 0}, {x, 96}, {180, 150});
        merge->AddItemPlace(place->GetComponent<lobby::ItemCardPlaceUI>());
    }
    auto* button = TextButton("BtnMerge", plate, {1, 0}, {-24, 110}, {200, 120}, PURPLE, "MERGE", SMALL);
    merge->SetButtonMerge(button);
    auto* caption = LabelAt("Caption", plate, {0.5f, 0}, {0, 14}, {size.x - 60, 76}, 26, MUTED);
    merge->SetCaption(caption);
    merge->Show();
    return merge;
}

lobby::BattleDeckUI* DeckRow(GameObject* parent, const std::string& name, float y, float width) {
    auto* go = Node(name, parent, {0.5f, 1}, {0, y}, {width, 210});
    auto* layout = go->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(16);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* row = go->AddComponent<lobby::BattleDeckUI>();
    row->PlacesForCard().Configure(go->transform(), CARD_PLACE);
    row->Show();
    return row;
}

framework::Panel* BattleDeck(GameObject* parent) {
    auto* page = Stretch("BattleDeck", parent);
    RT(page)->Stretch(0, 0, 0, 130);
    auto* plate = TitledPlate("Deck", page, {0.5f, 1}, {0, 0}, {1040, 1060}, "BATTLE DECK", ICONS + "Deck");
    auto* deck = page->AddComponent<lobby::BattleDeckAllUI>();
    Localize(LabelAt("HeroesTitle", plate, {0.5f, 1}, {0, -118}, {900, 56}, BODY, MUTED), "HEROES");
    deck->SetBattleDeckCards(DeckRow(plate, "Heroes", -184, 980));
    Localize(LabelAt("SpellsTitle", plate, {0.5f, 1}, {0, -430}, {900, 56}, BODY, MUTED), "SPELLS");
    deck->SetBattleDeckSpellsCards(DeckRow(plate, "Spells", -496, 980));
    deck->SetCaption(Summary(plate, 760, 40));
    return deck;
}

framework::Panel* CardsScreen(GameObject* parent, lobby::LobbyUI& ui) {
    auto* page = Stretch("Cards", parent);
    RT(page)->Stretch(0, 0, 0, 126);
    // The card-kind strip, shown on this page only.
    auto& kinds = ui.CardsTypesCategoriesController();
    auto* strip = Strip("CardsTypes", page, 0);
    RT(strip)->SetSizeDelta({700, 96});
    using K = lobby::CardsTypesCategories;
    kinds.AddCategoryButton(K::Heroes, StripButton(strip, "Heroes", -170, 330, "HEROES", "Sprites/Icons/Heroes/Aldero"));
    kinds.AddCategoryButton(K::Spells, StripButton(strip, "Spells", 170, 330, "SPELLS", "Sprites/Icons/SpellCards/FireBall"));
    kinds.SetPanel(PanelOf(strip, true));

    auto* info = BuildCardInfo(page, {0.5f, 1}, {0, -110}, {1040, 300});
    ui.SetCardInfo(info);
    auto* collectedGo = Plate("CollectedCards", info->gameObject(), {1, 1}, {-20, -18}, {210, 64}, WELL, BAR_RIM, 24);
    Icon("Ico", collectedGo, {0, 0.5f}, {10, 0}, {48, 48}, ICONS + "Deck");
    auto* collected = collectedGo->AddComponent<lobby::CollectedCardsUI>();
    collected->SetCaption(LabelAt("Txt", collectedGo, {0, 0.5f}, {64, 0}, {136, 56}, SMALL, IVORY, TextAnchor::MiddleLeft));
    collected->Show();
    ui.SetCollectedCards(collected);

    ui.SetCardsInventory(BuildInventory(page, {0.5f, 1}, {0, -430}, {1040, 530}, 4));
    ui.SetMergeCards(Merge(page, {0.5f, 0}, {0, 10}, {1040, 360}));
    return page->AddComponent<framework::Panel>();
}

}  // namespace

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
    ui.SetBattleDeckAll(static_cast<lobby::BattleDeckAllUI*>(deck));
    return page->AddComponent<framework::Panel>();
}

// ---- shop

namespace {

lobby::FortuneWheel* Wheel(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("FortuneWheel", parent);
    RT(go)->SetSizeDelta({1000, 560});
    Dress(go, {0.16f, 0.12f, 0.3f, 1}, PURPLE, 26);
    Localize(LabelAt("Title", go, {0, 1}, {30, -18}, {520, 70}, HEADING, GOLD, TextAnchor::MiddleLeft),
             "FORTUNE WHEEL");
    // The turning part: coloured spokes round the hub; the pointer above it stays.
    auto* wheel = Node("Wheel", go, {0.5f, 0.5f}, {-250, -30}, {400, 400});
    const Color colors[] = {GOLD, BLUE, RED, GREEN, PURPLE, {0.95f, 0.58f, 0.14f, 1}};
    for (int i = 0; i < 6; ++i) {
        auto* spoke = Box("Spoke_" + std::to_string(i), wheel, {0.5f, 0.5f}, {0, 0}, {380, 70}, colors[i]);
        RT(spoke->gameObject())->SetLocalRotation(static_cast<float>(i) * 30.f);
    }
    Box("Hub", wheel, {0.5f, 0.5f}, {0, 0}, {130, 130}, INK);
    Icon("Ico", wheel, {0.5f, 0.5f}, {0, 0}, {110, 110}, ICONS + "Wheel");
    auto* pointer = Box("Pointer", go, {0.5f, 0.5f}, {-250, 186}, {44, 44}, IVORY);
    RT(pointer->gameObject())->SetLocalRotation(45);

    auto* fortune = go->AddComponent<lobby::FortuneWheel>();
    fortune->SetWheel(wheel->transform());
    fortune->SetCaption(LabelAt("Caption", go, {1, 1}, {-30, -110}, {420, 250}, SMALL, IVORY));
    auto* run = TextButton("BtnRun", go, {1, 0}, {-60, 40}, {360, 120}, GREEN, "FORTUNE WHEEL", SMALL);
    Icon("Ico", run->gameObject(), {0, 0.5f}, {12, 2}, {80, 80}, ICONS + "Wheel");
    RT(run->transform()->Find("Text")->gameObject())->Stretch(96, 8, 8, 8);
    fortune->SetButtonRun(run);
    fortune->Show();
    return fortune;
}

// A section of offer widgets: three to a row, as tall as its widgets need.
GameObject* Section(const std::string& name, GameObject* content) {
    auto* go = GameObject::CreateWith<RectTransform>(name, content);
    RT(go)->SetSizeDelta({1000, 0});
    auto* grid = go->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({326, 330});
    grid->SetSpacing({11, 14});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    go->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    return go;
}

}  // namespace

framework::Panel* BuildShopPage(GameObject* pages, lobby::LobbyUI& ui) {
    auto* page = Stretch("Shop", pages);
    auto* shop = page->AddComponent<lobby::PremiumShopUI>();
    auto* head = TitledPlate("Header", page, {0.5f, 1}, {0, -10}, {1040, 190}, "SHOP", ICONS + "TabShop");
    shop->SetCaption(Summary(head, TITLE_BAND, 10, 26));

    auto* view = Node("Scroll", page, {0.5f, 0}, {0, 0}, {1040, 0});
    RT(view)->SetAnchors({0.5f, 0}, {0.5f, 1});
    RT(view)->SetSizeDelta({1040, -210});
    RT(view)->SetPivot({0.5f, 0});
    auto* hit = view->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    auto* content = Node("Content", view, {0.5f, 1}, {0, 0}, {1000, 0});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(20);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    column->SetPadding({0, 0, 6, 30});
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(RT(content));
    scroll->SetHorizontal(false);
    shop->SetScroll(scroll);
    shop->SetOffsetScroll(20);

    shop->SetFortuneWheel(Wheel(content));
    shop->FreeCardsOffers().Configure(Section("FreeCards", content)->transform(), OFFER);
    shop->CardsOffers().Configure(Section("CardsOffers", content)->transform(), OFFER);
    shop->TemporaryOffers().Configure(Section("TemporaryOffers", content)->transform(), OFFER);
    shop->ChestsOffers().Configure(Section("ChestsOffers", content)->transform(), OFFER);
    shop->ResourcesOffers().Configure(Section("ResourcesOffers", content)->transform(), OFFER);
    auto* vip = Instantiate(OFFER, content);
    RT(vip)->SetSizeDelta({1000, 300});
    shop->SetVipOffer(vip->GetComponent<lobby::PremiumShopOfferObject>());
    ui.SetPremiumShop(shop);
    return shop;
}

// ---- bonuses

framework::Panel* BuildBonusesPage(GameObject* pages, lobby::LobbyUI& ui) {
    auto* page = Stretch("DailyBonus", pages);
    auto& tabs = ui.BonusesCategoriesController();
    auto* strip = Strip("BonusesCategories", page, -10);
    using B = lobby::BonusesCategories;
    tabs.AddCategoryButton(B::DailyBonus, StripButton(strip, "DailyBonus", -258, 500, "DAILY BONUS", "TabDailyBonus"));
    tabs.AddCategoryButton(B::DailyMissions, StripButton(strip, "DailyMissions", 258, 500, "DAILY MISSIONS", "Missions"));

    auto* bonusGo = Stretch("DailyBonusPanel", page);
    RT(bonusGo)->Stretch(0, 0, 0, 130);
    auto* bonusPlate = TitledPlate("Days", bonusGo, {0.5f, 1}, {0, 0}, {1040, 1000}, "DAILY BONUS", ICONS + "TabDailyBonus");
    Icon("Gift", bonusPlate, {0.5f, 1}, {0, -140}, {300, 300}, ICONS + "TabDailyBonus");
    auto* bonus = bonusGo->AddComponent<lobby::DailyBonusUI>();
    bonus->SetCaption(Summary(bonusPlate, 470, 60, HEADING));
    tabs.AddCategoryPanel(B::DailyBonus, bonus);
    ui.SetDailyBonus(bonus);

    auto* missionsGo = Stretch("DailyMissionsPanel", page);
    RT(missionsGo)->Stretch(0, 0, 0, 130);
    auto* missionsPlate =
        TitledPlate("Missions", missionsGo, {0.5f, 1}, {0, 0}, {1040, 1000}, "DAILY MISSIONS", ICONS + "Missions");
    Icon("Scroll", missionsPlate, {0.5f, 1}, {0, -140}, {300, 300}, ICONS + "Missions");
    auto* missions = missionsGo->AddComponent<lobby::DailyMissionsUI>();
    missions->SetCaption(Summary(missionsPlate, 470, 60, HEADING));
    tabs.AddCategoryPanel(B::DailyMissions, missions);
    ui.SetDailyMissions(missions);
    return page->AddComponent<framework::Panel>();
}

}  // namespace scenes::lobbyscene
