// The lobby's frame: the top bar, the bottom bar of tabs and the Battle page.
#include <initializer_list>
#include <string>

#include "data/enums/GameResources.h"
#include "engine/core/Enum.h"
#include "engine/ui/Button.h"
#include "framework/ui/CategoryButton.h"
#include "framework/ui/SmoothBarUI.h"
#include "lobby/frame/ItemResource.h"
#include "lobby/frame/OnlineUsersCounterVisualizer.h"
#include "lobby/frame/PlayerUI.h"
#include "lobby/frame/TopPanelUI.h"
#include "scenes/lobby/LobbyBuild.h"
#include "scenes/lobby/LobbyKit.h"

namespace scenes::lobbyscene {

using namespace engine;
using namespace lobbykit;

namespace {

constexpr const char* ICONS = "Sprites/Icons/Lobby/";

// The parameter is a std::string because ICONS is a bare pointer here, and adding a literal to a
// pointer does not compile.
std::string LobbyIcon(const std::string& name) { return ICONS + name; }

// ---- the top bar

lobby::ItemResource* ResourceCounter(GameObject* parent, data::GameResources resource, float x) {
    // The enumerator's name serves as both node name and sprite file name, so renaming one, or
    // adding a resource, calls for a sprite of the same name.
    const std::string name = Enum<data::GameResources>::Name(resource);
    auto* go = Node(name, parent, {0.5f, 0}, {x, 22}, {320, 74});
    // The well is inset by 3 and its radius is 3 smaller, 27 against 30, which keeps the rim
    // equally thick round the corners.
    Rounded("Rim", go, BAR_RIM, 30);
    Rounded("Well", go, WELL, 27, 3);
    Icon("Ico", go, {0, 0.5f}, {-14, 2}, {90, 90}, "Sprites/Icons/Resources/" + name);
    auto* value = LabelAt("Value", go, {0, 0.5f}, {80, 0}, {170, 64}, BODY, IVORY, TextAnchor::MiddleLeft);
    // A long amount runs past the 170 wide box instead of wrapping to a second line.
    value->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto* plus = IconButton("Add", go, {1, 0.5f}, {-6, 0}, 62, GREEN, LobbyIcon("Plus"));
    auto* item = go->AddComponent<lobby::ItemResource>();
    item->SetValueText(value);
    // ItemResource takes the inner Button, not the CustomButton that IconButton returns.
    item->SetButton(plus->Button());
    return item;
}

// Gives back two things: the PlayerUI as the result and the block's button through the reference,
// which is assigned before any other part is built.
lobby::PlayerUI* PlayerBlock(GameObject* bar, Button*& button) {
    auto* go = Node("Player", bar, {0, 1}, {22, -16}, {640, 130});
    // A clear image over the whole block makes the avatar, name and bar one press target.
    auto* hit = go->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    button = go->AddComponent<Button>();

    // The avatar in a gold frame, the level badge across its lower edge.
    auto* avatar = Plate("Avatar", go, {0, 0.5f}, {0, 0}, {112, 112}, WELL, GOLD, 18);
    auto* ico = Icon("Ico", avatar, {0.5f, 0.5f}, {0, 4}, {92, 92}, "Sprites/Icons/Users/User0");
    auto* levelGo = Node("Level", avatar, {0.5f, 0}, {0, -14}, {118, 40});
    auto* levelBG = levelGo->AddComponent<Image>();
    levelBG->SetRaycastTarget(false);
    // White is only a starting colour. The badge images go to PlayerUI together with a set of
    // colours for each state, entered at the end of this function.
    auto* levelBody = Fill("Body", levelGo, Color::White(), 4);
    auto* level = Label(levelGo, 26, Color::White());
    level->SetHorizontalOverflow(HorizontalWrapMode::Overflow);

    auto* name = LabelAt("Name", go, {0, 1}, {146, -6}, {480, 60}, HEADING, IVORY, TextAnchor::MiddleLeft);
    // A name wider than 480 is cut with an ellipsis and so stays inside the block.
    name->SetHorizontalOverflow(HorizontalWrapMode::Ellipsis);
    name->SetSupportRichText(false);  // the player typed it
    auto* barGo = Node("Experience", go, {0, 0}, {148, 26}, {420, 32});
    Rounded("Rim", barGo, BAR_RIM, 12);
    Rounded("Well", barGo, INK, 10, 3);
    auto* fill = Fill("Fill", barGo, Color::White(), 6);
    // A filled image shows progress by the part of it that is drawn, so its rectangle and the
    // inset of 6 stay the same at any value.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    auto* experience = barGo->AddComponent<framework::SmoothBarUI>();
    experience->Configure(fill, 0.3f, 0.8f);

    auto* player = go->AddComponent<lobby::PlayerUI>();
    player->SetLevelText(level);
    player->SetNameText(name);
    player->SetExperienceBar(experience);
    player->SetLevelBodyImage(levelBody);
    player->SetLevelBGImage(levelBG);
    player->SetIcoImage(ico);
    using States = lobby::PlayerUI::States;
    // One entry per state, three colours each, in the same order in both. A new state needs its
    // own entry here.
    player->StatesData().AddEntry(States::Base, {BLUE, {0.08f, 0.14f, 0.34f, 1}, {0.36f, 0.82f, 1, 1}});
    player->StatesData().AddEntry(States::VIP, {{0.93f, 0.66f, 0.16f, 1}, GOLD_DARK, GOLD});
    return player;
}

}  // namespace

// The bar is made with no width and anchored to both sides, so it is as wide as the column. The
// face leaves a strip of 4 units uncovered, where the darker back shows as a border line.
void BuildTopBar(GameObject* column, lobby::LobbyUI& ui) {
    auto* bar = Node("TopPanel", column, {0.5f, 1}, {0, 0}, {0, TOP_BAR_HEIGHT});
    RT(bar)->SetAnchors({0, 1}, {1, 1});
    Fill("Back", bar, BAR_RIM);
    auto* face = Fill("Face", bar, BAR);
    RT(face->gameObject())->Stretch(0, 4, 0, 0);

    auto* top = bar->AddComponent<lobby::TopPanelUI>();
    Button* playerButton = nullptr;
    // PlayerBlock has to run before SetPlayerButton, as it is what fills in playerButton.
    top->SetPlayerUI(PlayerBlock(bar, playerButton));
    top->SetPlayerButton(playerButton);

    // The crown beside the avatar while VIP lasts.
    auto* vip = Node("VIP", bar, {0, 1}, {100, -6}, {64, 64});
    Icon("Crown", vip, {0.5f, 0.5f}, {0, 0}, {64, 64}, LobbyIcon("Vip"));
    RT(vip)->SetLocalRotation(18);
    top->SetVipPanel(PanelOf(vip, false));

    auto* settings = IconButton("Settings", bar, {1, 1}, {-22, -22}, 112, {0.3f, 0.34f, 0.52f, 1}, LobbyIcon("Settings"));
    top->SetSettingsButton(settings->Button());

    // Steps of 352 with counters 320 wide leave gaps of 32. Three resources land at -352, 0 and
    // 352, centred on the bar; another number of them needs a different start.
    float x = -352;
    for (data::GameResources resource : Enum<data::GameResources>::Values()) {
        top->AddResource(resource, ResourceCounter(bar, resource, x));
        x += 352;
    }
    ui.SetTopPanel(top);
}

// ---- the bottom bar

namespace {

// Holds plain pointers and owns nothing, which suits the string literals in the table below.
struct Tab {
    lobby::MainCategories category;
    const char* icon;
    const char* key;
};

// Builds both looks at once: the dim one is always present, and the selected one is a hidden panel
// that covers it when shown. Switching tabs therefore only means showing or hiding one panel.
framework::CategoryButton* TabButton(GameObject* bar, const Tab& tab, float x) {
    const std::string name = Enum<lobby::MainCategories>::Name(tab.category);
    auto* go = Node(name, bar, {0.5f, 0}, {x, 10}, {210, 180});
    auto* custom = go->AddComponent<framework::CustomButton>();
    auto* hit = go->AddComponent<Image>();
    hit->SetColor(Color::Clear());
    auto* button = go->AddComponent<Button>();
    custom->SetButton(button);

    // Unselected: the icon, a little dim, in a recess.
    Rounded("Well", go, WELL, 24, 6);
    auto* dim = Icon("Ico", go, {0.5f, 0.5f}, {0, 4}, {104, 104}, LobbyIcon(tab.icon));
    dim->SetColor({0.78f, 0.8f, 0.9f, 0.85f});

    // Selected: raised above the bar, lit, the icon larger and the caption under it.
    auto* lit = Node("Selected", go, {0.5f, 0}, {0, 0}, {218, 228});
    Dress(lit, {0.26f, 0.3f, 0.55f, 1}, GOLD, 26);
    Icon("Ico", lit, {0.5f, 1}, {0, -14}, {142, 142}, LobbyIcon(tab.icon));
    auto* caption = Localize(LabelAt("Caption", lit, {0.5f, 0}, {0, 12}, {210, 52}, 30, Color::White()), tab.key);
    caption->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // Dress puts a pointer-taking image on the plate itself. It is switched off so that presses
    // reach the tab's own image while the tab is selected.
    lit->GetComponent<Image>()->SetRaycastTarget(false);
    auto* selected = PanelOf(lit, false);

    // The attention marker, on top of both looks.
    AddMarker(custom, 58);

    auto* category = go->AddComponent<framework::CategoryButton>();
    category->SetButton(custom);
    category->SetSelectedPanel(selected);
    return category;
}

}  // namespace

void BuildBottomBar(GameObject* column, lobby::LobbyUI& ui) {
    auto* bar = Node("Tabs", column, {0.5f, 0}, {0, 0}, {0, BOTTOM_BAR_HEIGHT});
    RT(bar)->SetAnchors({0, 0}, {1, 0});
    Fill("Back", bar, BAR_RIM);
    auto* face = Fill("Face", bar, BAR);
    RT(face->gameObject())->Stretch(0, 0, 0, 4);
    auto* hit = bar->AddComponent<Image>();  // a press between two tabs goes nowhere
    hit->SetColor(Color::Clear());

    using C = lobby::MainCategories;
    // The order of this table is the order from left to right.
    const Tab tabs[] = {{C::Seasons, "TabSeasons", "SEASONS"},
                        {C::Cards, "TabCards", "CARDS"},
                        {C::Battle, "TabBattle", "BATTLE"},
                        {C::Shop, "TabShop", "SHOP"},
                        {C::DailyBonus, "TabDailyBonus", "BONUSES"}};
    // Five tabs 214 apart are centred at -428, -214, 0, 214 and 428, with 4 between tabs 210 wide.
    // Adding a tab means changing this start as well.
    float x = -2 * 214;
    for (const Tab& tab : tabs) {
        ui.MainCategoriesController().AddCategoryButton(tab.category, TabButton(bar, tab, x));
        x += 214;
    }
}

// ---- the Battle page

BattlePage BuildBattlePage(GameObject* pages, lobby::LobbyUI& ui) {
    // The result is filled in two places: BuildChestSlots receives it by reference, and the page
    // panel is set at the end.
    BattlePage out;
    auto* page = Stretch("Battle", pages);

    auto* online = Plate("Online", page, {0, 1}, {24, -28}, {380, 72}, WELL, BAR_RIM, 30);
    Icon("Ico", online, {0, 0.5f}, {14, 0}, {40, 40}, LobbyIcon("Online"));
    auto* onlineText = LabelAt("Txt", online, {0, 0.5f}, {66, 0}, {300, 60}, SMALL, IVORY, TextAnchor::MiddleLeft);
    onlineText->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // Text, range and frame count are all set before Show is called.
    auto* counter = online->AddComponent<lobby::OnlineUsersCounterVisualizer>();
    counter->SetText(onlineText);
    counter->SetUsersCountRange({1200, 3400});
    counter->SetFrames(250);
    counter->Show();

    auto* statistics = IconButton("Statistics", page, {1, 1}, {-24, -24}, 100, {0.3f, 0.34f, 0.52f, 1}, LobbyIcon("Statistics"));
    ui.SetButtonStatistics(statistics->Button());

    // Built from MakeButton because TextButton would centre its caption over the whole face. Here
    // the icon takes 40 to 180 and the caption starts at 190, so localizing the text and
    // SetCaption are done by hand.
    auto* battle = MakeButton("BtnBattle", page, {0.5f, 0.5f}, {0, 170}, {660, 210}, {0.95f, 0.58f, 0.14f, 1});
    Icon("Ico", battle->gameObject(), {0, 0.5f}, {40, 4}, {140, 140}, LobbyIcon("Battle"));
    auto* battleText = Localize(LabelAt("Caption", battle->gameObject(), {0, 0.5f}, {190, 4}, {420, 150}, 80, Color::White()), "BATTLE");
    // Replaces the outline set by LabelAt with a thicker brown one for the orange face.
    battleText->SetOutline({0.35f, 0.16f, 0, 0.95f}, 4);
    battleText->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    battle->SetCaption(battleText);
    ui.SetButtonBattle(battle);

    BuildChestSlots(page, ui, out);

    // Unlike PanelOf, this neither shows nor hides the page; that is left to whoever receives the
    // result.
    out.page = page->AddComponent<framework::Panel>();
    return out;
}

}  // namespace scenes::lobbyscene
