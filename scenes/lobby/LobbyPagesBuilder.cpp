// The pages of the lobby's main tabs other than Battle, Cards and Seasons: shop (with the fortune wheel) and
// bonuses, with their sub-tab strips; the offer template; and the sub-tab strips every page uses.
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/StateCategoryButton.h"
#include "lobby/daily/DailyBonusUI.h"
#include "lobby/daily/DailyMissionsUI.h"
#include "lobby/shop/FortuneWheel.h"
#include "lobby/shop/PremiumShopOfferObject.h"
#include "lobby/shop/PremiumShopUI.h"
#include "scenes/lobby/LobbyBuild.h"
#include "scenes/lobby/LobbyKit.h"

namespace scenes::lobbyscene {

using namespace engine;
using namespace lobbykit;

namespace {

// Ends in a slash because names are appended directly. StripButton adds it only to names that hold
// no slash themselves.
const std::string ICONS = "Sprites/Icons/Lobby/";

// The caption of a stand-in page: a wrapped summary of what it holds.
Text* Summary(GameObject* plate, float top, float bottom, int fontSize = BODY) {
    // The insets run left, bottom, right, top. In the shop's 190-high header, top 100 and bottom
    // 10 leave 80 units for text; in the 800-high bonus plates, 440 and 40 leave 320.
    auto* go = Stretch("Caption", plate);
    RT(go)->Stretch(36, bottom, 36, top);
    return Styled(go, fontSize);
}

// Builds one offer at the size of a Section cell. The VIP offer widens the same object, so the
// parts hang on its edges and corners and follow the width.
GameObject* BuildOffer(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("Offer", parent);
    RT(go)->SetSizeDelta({326, 330});
    Dress(go, PANEL, PANEL_RIM, 22);
    auto* widget = go->AddComponent<lobby::PremiumShopOfferObject>();
    auto* caption = LabelAt("Caption", go, {0.5f, 1}, {0, -16}, {0, 200}, 28, IVORY);
    // With the anchors on both upper corners, the width becomes relative to the offer: -36 gives
    // 290 in a 326-wide cell and 964 in the 1000-wide VIP offer.
    RT(caption->gameObject())->SetAnchors({0, 1}, {1, 1});
    RT(caption->gameObject())->SetSizeDelta({-36, 200});
    widget->SetCaption(caption);
    auto* buy = MakeButton("Buy", go, {0, 0}, {18, 18}, {196, 90}, GREEN);
    Icon("Ico", buy->gameObject(), {0.5f, 0.5f}, {0, 2}, {64, 64}, ICONS + "TabShop");
    widget->SetButtonBuy(buy);
    // In a 326-wide cell Buy ends at 214 and Info starts at 218, so there is no room to widen
    // either.
    auto* info = MakeButton("Info", go, {1, 0}, {-18, 18}, {90, 90}, BLUE);
    Label(info->gameObject(), HEADING, Color::White())->SetText("?");
    widget->SetButtonInfo(info);
    widget->Show();
    return go;
}

}  // namespace

// Register calls this before it registers the scene, because BuildShopPage instantiates OFFER by
// name while the lobby is built.
void RegisterTemplates() {
    RegisterCardTemplates();
    RegisterRewardTemplates();
    RegisterChestTemplates();
    RegisterSeasonTemplates();
    World::RegisterTemplate(OFFER, BuildOffer);
}

// One button of a sub-tab strip: gold while its tab is shown, dim otherwise.
framework::StateCategoryButton* StripButton(GameObject* strip, const std::string& name, float x, float width,
                                            const std::string& key, const std::string& icon) {
    // The second colour replaces the kit's grey for DeActive, the state that stands here for a tab
    // not shown.
    auto* custom = MakeButton(name, strip, {0.5f, 0.5f}, {x, 0}, {width, 84}, {0.86f, 0.6f, 0.18f, 1},
                              {0.2f, 0.23f, 0.38f, 1});
    auto* go = custom->gameObject();
    // A bare name such as "Missions" becomes "Sprites/Icons/Lobby/Missions"; a name with a slash
    // is used as a full path. The picture ends at 76, just before the caption's start at 84.
    Icon("Ico", go, {0, 0.5f}, {18, 2}, {58, 58}, icon.find('/') == std::string::npos ? ICONS + icon : icon);
    auto* caption = Localize(LabelAt("Caption", go, {0, 0.5f}, {84, 2}, {width - 100, 70}, SMALL, Color::White(),
                                     TextAnchor::MiddleLeft),
                             key);
    custom->SetCaption(caption);
    AddMarker(custom, 50);
    // The tab component sits on the button's own object and is what the caller registers with its
    // categories controller.
    auto* tab = go->AddComponent<framework::StateCategoryButton>();
    tab->SetButton(custom);
    return tab;
}

// A strip of two sub-tabs on a recess, across the top of a page.
GameObject* Strip(const std::string& name, GameObject* parent, float y) {
    // The well is inset by 3 and drawn after the rim, so 3 units of rim stay visible. Buttons 84
    // high leave 12 above and below in the 108-high strip.
    auto* strip = Node(name, parent, {0.5f, 1}, {0, y}, {1040, 108});
    Rounded("Rim", strip, BAR_RIM, 28);
    Rounded("Well", strip, WELL, 26, 3);
    return strip;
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
    // Each bar crosses the centre and so makes two opposite rays. Six bars 30 degrees apart cover
    // the half turn and give twelve even rays; another count needs a step of 180 divided by it.
    for (int i = 0; i < 6; ++i) {
        auto* spoke = Box("Spoke_" + std::to_string(i), wheel, {0.5f, 0.5f}, {0, 0}, {380, 70}, colors[i]);
        RT(spoke->gameObject())->SetLocalRotation(static_cast<float>(i) * 30.f);
    }
    // Added after the spokes to cover their crossing, and under the wheel so that it turns along.
    Box("Hub", wheel, {0.5f, 0.5f}, {0, 0}, {130, 130}, INK);
    Icon("Ico", wheel, {0.5f, 0.5f}, {0, 0}, {110, 110}, ICONS + "Wheel");
    // A square turned by 45 degrees to show a corner downwards. An upright spoke reaches y 160
    // (-30 + 190) and the corner about 155, so the pointer just overlaps the tip.
    auto* pointer = Box("Pointer", go, {0.5f, 0.5f}, {-250, 186}, {44, 44}, IVORY);
    RT(pointer->gameObject())->SetLocalRotation(45);

    auto* fortune = go->AddComponent<lobby::FortuneWheel>();
    fortune->SetWheel(wheel->transform());
    fortune->SetCaption(LabelAt("Caption", go, {1, 1}, {-30, -110}, {420, 250}, SMALL, IVORY));
    auto* run = TextButton("BtnRun", go, {1, 0}, {-60, 40}, {360, 120}, GREEN, "FORTUNE WHEEL", SMALL);
    Icon("Ico", run->gameObject(), {0, 0.5f}, {12, 2}, {80, 80}, ICONS + "Wheel");
    // Relies on TextButton naming its caption child "Text". The left inset of 96 clears the icon,
    // which ends at 92.
    RT(run->transform()->Find("Text")->gameObject())->Stretch(96, 8, 8, 8);
    fortune->SetButtonRun(run);
    fortune->Show();
    return fortune;
}

// A section of offer widgets: three to a row, as tall as its widgets need.
GameObject* Section(const std::string& name, GameObject* content) {
    // The height of 0 is only a start, as the fitter sets it from the rows. Three cells and two
    // gaps fill the width exactly: 3 x 326 + 2 x 11 = 1000. Four offers take two rows, 674 high.
    auto* go = GameObject::CreateWith<RectTransform>(name, content);
    RT(go)->SetSizeDelta({1000, 0});
    // Pinned by its top edge: the shop's scroll to a widget adds up the positions from the widget up.
    RT(go)->SetPivot({0.5f, 1});
    auto* grid = go->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({326, 330});
    grid->SetSpacing({11, 14});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    go->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    return go;
}

}  // namespace

// PremiumShopUI sits on the page itself and is returned as the main tab's panel, so no separate
// Panel is added as on the bonuses page.
framework::Panel* BuildShopPage(GameObject* pages, lobby::LobbyUI& ui) {
    auto* page = Stretch("Shop", pages);
    auto* shop = page->AddComponent<lobby::PremiumShopUI>();
    auto* head = TitledPlate("Header", page, {0.5f, 1}, {0, -10}, {1040, 190}, "SHOP", ICONS + "TabShop");
    shop->SetCaption(Summary(head, TITLE_BAND, 10, 26));

    // Node pins to a single point, so the view is then anchored to the page's full height. It
    // stays 210 shorter, for the header (10 + 190) and a gap of 10; the bottom pivot puts that cut
    // at the top.
    auto* view = Node("Scroll", page, {0.5f, 0}, {0, 0}, {1040, 0});
    RT(view)->SetAnchors({0.5f, 0}, {0.5f, 1});
    RT(view)->SetSizeDelta({1040, -210});
    RT(view)->SetPivot({0.5f, 0});
    // Invisible, but it gives the pointer something to hit, so a drag can also begin in the gaps
    // between widgets.
    auto* hit = view->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    // Anchor and pivot at the top make the column grow downwards as the fitter sets its height.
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
    shop->SetOffsetScroll(-20);  // a widget scrolled to stands a little below the top

    // The column lays its children out in the order they are created, so the order of these calls
    // is the order on screen, with the wheel first and the VIP offer last.
    shop->SetFortuneWheel(Wheel(content));
    shop->FreeCardsOffers().Configure(Section("FreeCards", content)->transform(), OFFER);
    shop->CardsOffers().Configure(Section("CardsOffers", content)->transform(), OFFER);
    shop->TemporaryOffers().Configure(Section("TemporaryOffers", content)->transform(), OFFER);
    shop->ChestsOffers().Configure(Section("ChestsOffers", content)->transform(), OFFER);
    shop->ResourcesOffers().Configure(Section("ResourcesOffers", content)->transform(), OFFER);
    // Placed straight in the column rather than in a grid, whose cell size would override the
    // full-row width set here.
    auto* vip = Instantiate(OFFER, content);
    RT(vip)->SetSizeDelta({1000, 300});
    shop->SetVipOffer(vip->GetComponent<lobby::PremiumShopOfferObject>());
    ui.SetPremiumShop(shop);
    return shop;
}

// ---- bonuses

framework::Panel* BuildBonusesPage(GameObject* pages, lobby::LobbyUI& ui) {
    // Each category needs both a strip button and a panel registered under the same key.
    auto* page = Stretch("DailyBonus", pages);
    auto& tabs = ui.BonusesCategoriesController();
    auto* strip = Strip("BonusesCategories", page, -10);
    using B = lobby::BonusesCategories;
    // At 500 wide and centred on -258 and 258, the buttons leave 16 between them and 12 at either
    // end of the strip.
    tabs.AddCategoryButton(B::DailyBonus, StripButton(strip, "DailyBonus", -258, 500, "DAILY BONUS", "TabDailyBonus"));
    tabs.AddCategoryButton(B::DailyMissions, StripButton(strip, "DailyMissions", 258, 500, "DAILY MISSIONS", "Missions"));

    auto* bonusGo = Stretch("DailyBonusPanel", page);
    // The strip covers 10 to 118 from the page's top, so an inset of 130 leaves 12 below it.
    RT(bonusGo)->Stretch(0, 0, 0, 130);
    auto* bonusPlate = TitledPlate("Days", bonusGo, {0.5f, 1}, {0, 0}, {1040, 800}, "DAILY BONUS", ICONS + "TabDailyBonus");
    // The picture spans 140 to 420 below the plate's top; the summary starts at 440.
    Icon("Gift", bonusPlate, {0.5f, 1}, {0, -140}, {280, 280}, ICONS + "TabDailyBonus");
    auto* bonus = bonusGo->AddComponent<lobby::DailyBonusUI>();
    bonus->SetCaption(Summary(bonusPlate, 440, 40, HEADING));
    tabs.AddCategoryPanel(B::DailyBonus, bonus);
    ui.SetDailyBonus(bonus);

    // Fills the same area as the daily bonus panel, so the two are meant to be shown one at a
    // time.
    auto* missionsGo = Stretch("DailyMissionsPanel", page);
    RT(missionsGo)->Stretch(0, 0, 0, 130);
    auto* missionsPlate =
        TitledPlate("Missions", missionsGo, {0.5f, 1}, {0, 0}, {1040, 800}, "DAILY MISSIONS", ICONS + "Missions");
    Icon("Scroll", missionsPlate, {0.5f, 1}, {0, -140}, {280, 280}, ICONS + "Missions");
    auto* missions = missionsGo->AddComponent<lobby::DailyMissionsUI>();
    missions->SetCaption(Summary(missionsPlate, 440, 40, HEADING));
    tabs.AddCategoryPanel(B::DailyMissions, missions);
    ui.SetDailyMissions(missions);
    // The main tab needs a panel that covers the strip and both sub-panels together, so the page
    // gets a plain one of its own.
    return page->AddComponent<framework::Panel>();
}

}  // namespace scenes::lobbyscene
