// The Seasons tab: the season's header with its token and the Base and VIP columns, and the ladder of
// stage items in a vertical scroll view. A stage item is a rail segment filled by the stage's points with
// the season token on it, the Base place at its left and the VIP place, crowned, at its right; a place
// shows its reward, a pulsing take button while it can be taken and a tick once it is taken.
#include <string>

#include "data/configs/SeasonsConfig.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/AmountBarUI.h"
#include "framework/ui/ItemIcoValueUI.h"
#include "framework/ui/SmoothBarUI.h"
#include "lobby/seasons/SeasonStage.h"
#include "lobby/seasons/SeasonStagePlace.h"
#include "lobby/seasons/SeasonsUI.h"
#include "scenes/lobby/LobbyBuild.h"
#include "scenes/lobby/LobbyKit.h"

namespace scenes::lobbyscene {

using namespace engine;
using namespace lobbykit;

namespace {

const std::string ICONS = "Sprites/Icons/Lobby/";
constexpr float STAGE_W = 1000, STAGE_H = 250;
constexpr Vector2 PLACE_SIZE{400, 226};
constexpr float PLACE_X = 290;  // the places' centres off the rail
constexpr Color VIP_FACE{0.22f, 0.13f, 0.34f, 1};
constexpr Color RAIL_FILL{0.98f, 0.62f, 0.2f, 1};

lobby::SeasonStagePlace* Place(const std::string& name, GameObject* stage, float x, bool vip) {
    auto* go = Plate(name, stage, {0.5f, 0.5f}, {x, 0}, PLACE_SIZE, vip ? VIP_FACE : PANEL, vip ? PURPLE : PANEL_RIM, 24);
    lobby::SeasonStagePlace::Parts parts;
    auto* rewardGo = Node("Reward", go, {0, 0.5f}, {20, 0}, {170, 200});
    auto* ico = Icon("Ico", rewardGo, {0.5f, 1}, {0, -6}, {140, 140}, "Sprites/Icons/Resources/Coins");
    auto* quantity = LabelAt("Quantity", rewardGo, {0.5f, 0}, {0, 0}, {170, 54}, BODY, GOLD);
    parts.reward = rewardGo->AddComponent<framework::ItemIcoValueUI>();
    parts.reward->Configure(ico, quantity);
    parts.reward->Show();
    if (vip) Icon("Crown", go, {1, 1}, {16, 22}, {76, 76}, ICONS + "Vip");

    parts.btnTake = TextButton("Take", go, {1, 0.5f}, {-20, 0}, {180, 100}, vip ? PURPLE : GREEN, "SEASON_TAKE", BODY);
    parts.btnTakeScaleAnimator = parts.btnTake->gameObject()->AddComponent<Animator>();
    static const auto pulse = PulseController("isON");
    parts.btnTakeScaleAnimator->SetController(pulse);
    auto* taken = Node("Taked", go, {1, 0.5f}, {-20, 0}, {180, 180});
    Rounded("Well", taken, {0, 0, 0, 0.35f}, 40);
    Icon("Tick", taken, {0.5f, 0.5f}, {0, 0}, {130, 130}, ICONS + "Tick");
    parts.pnlTakedReward = PanelOf(taken, false);

    auto* place = go->AddComponent<lobby::SeasonStagePlace>();
    place->Configure(parts);
    return place;
}

GameObject* BuildStage(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("Stage", parent);
    RT(go)->SetSizeDelta({STAGE_W, STAGE_H});
    lobby::SeasonStage::Parts parts;

    // The rail segment: filled from below by the stage's points, the season token at its middle.
    auto* rail = Node("Rail", go, {0.5f, 0.5f}, {0, 0}, {64, STAGE_H});
    Rounded("Well", rail, WELL, 16);
    auto* fill = Fill("Fill", rail, RAIL_FILL, 8);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Vertical);
    fill->SetFillAmount(0);
    auto* smooth = rail->AddComponent<framework::SmoothBarUI>();
    smooth->Configure(fill, 0.1f, 1.5f);
    parts.progressBar = rail->AddComponent<framework::AmountBarUI>();
    parts.progressBar->Configure(smooth, fill);
    parts.progressBar->Show();
    auto* token = Node("Token", go, {0.5f, 0.5f}, {0, 0}, {110, 110});
    Rounded("Rim", token, GOLD_DARK, 50);
    Rounded("Face", token, INK, 46, 6);
    Icon("Ico", token, {0.5f, 0.5f}, {0, 0}, {80, 80}, data::SeasonsConfig::Instance().tokenIco);

    parts.basePlace = Place("Base", go, -PLACE_X, false);
    parts.vipPlace = Place("VIP", go, PLACE_X, true);
    auto* stage = go->AddComponent<lobby::SeasonStage>();
    stage->Configure(parts);
    return go;
}

}  // namespace

void RegisterSeasonTemplates() { World::RegisterTemplate(SEASON_STAGE, BuildStage); }

framework::Panel* BuildSeasonsPage(GameObject* pages, lobby::LobbyUI& ui) {
    auto* page = Stretch("Seasons", pages);
    lobby::SeasonsUI::Parts parts;
    parts.stageTemplate = SEASON_STAGE;

    // The header: the season's caption beside its token, over the Base and VIP columns.
    auto* head = Plate("Head", page, {0.5f, 1}, {0, -16}, {1040, 230}, PANEL, GOLD_DARK, 26);
    auto* token = Node("Token", head, {0, 1}, {26, -18}, {110, 110});
    Rounded("Rim", token, GOLD_DARK, 50);
    Rounded("Face", token, INK, 46, 6);
    Icon("Ico", token, {0.5f, 0.5f}, {0, 0}, {80, 80}, data::SeasonsConfig::Instance().tokenIco);
    parts.txtCaption = LabelAt("Caption", head, {0, 1}, {160, -18}, {840, 110}, TITLE, GOLD, TextAnchor::MiddleLeft);
    auto* base = Node("BaseColumn", head, {0.5f, 0}, {-PLACE_X, 14}, {PLACE_SIZE.x, 80});
    Rounded("Band", base, WELL, 20);
    Localize(Label(base, HEADING, IVORY), "SEASON_BASE");
    auto* vip = Node("VipColumn", head, {0.5f, 0}, {PLACE_X, 14}, {PLACE_SIZE.x, 80});
    Rounded("Band", vip, VIP_FACE, 20);
    Icon("Crown", vip, {0, 0.5f}, {20, 0}, {64, 64}, ICONS + "Vip");
    Localize(Label(vip, HEADING, GOLD), "VIP");

    // The ladder, the last stage at the top.
    auto* ladder = Plate("Ladder", page, {0.5f, 1}, {0, -262}, {1040, 0}, WELL, BAR_RIM, 24);
    RT(ladder)->SetAnchors({0.5f, 0}, {0.5f, 1});
    RT(ladder)->SetSizeDelta({1040, -278});
    RT(ladder)->SetAnchoredPosition({0, -254});
    auto* view = Stretch("View", ladder);
    RT(view)->Stretch(10, 10, 10, 10);
    auto* content = Node("Content", view, {0.5f, 1}, {0, 0}, {0, 0});
    RT(content)->SetAnchors({0, 1}, {1, 1});
    RT(content)->SetSizeDelta({0, 0});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(14);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    column->SetPadding({0, 0, 14, 14});
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    parts.scroll = view->AddComponent<ScrollRect>();
    parts.scroll->SetContent(RT(content));
    parts.scroll->SetHorizontal(false);
    view->AddComponent<Image>()->SetColor(Color::Clear());  // drags between the stages scroll too
    parts.stagesPlaceHolder = content->transform();

    auto* seasons = page->AddComponent<lobby::SeasonsUI>();
    seasons->Configure(parts);
    ui.SetSeasons(seasons);
    return seasons;
}

}  // namespace scenes::lobbyscene
