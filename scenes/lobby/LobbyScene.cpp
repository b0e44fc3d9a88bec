#include "scenes/lobby/LobbyScene.h"

#include <memory>

#include "ai/ComputerOpponent.h"
#include "battle/cards/AbstractCard.h"
#include "economy/chests/ChestsHandler.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/offers/PremiumShopHandler.h"
#include "economy/offers/TemporaryOffersHandler.h"
#include "economy/offers/VipHandler.h"
#include "economy/shop/OfferGrants.h"
#include "economy/timed/DailyBonusHandler.h"
#include "economy/timed/EnergyRestoring.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/input/FingersGestures.h"
#include "lobby/chests/ChestsController.h"
#include "lobby/frame/AutoSetterRandomBackground.h"
#include "lobby/hub/LobbyController.h"
#include "lobby/hub/LobbyUI.h"
#include "lobby/tutorial/LobbySceneTutorial.h"
#include "framework/sound/SoundManager.h"
#include "framework/localization/Localizer.h"
#include "progress/AutoProgressSaver.h"
#include "progress/Progress.h"
#include "progress/SettingsSoundVolumes.h"
#include "progress/models/CardsModelFactory.h"
#include "progress/models/RewardCards.h"
#include "scenes/cards/CardTemplates.h"
#include "scenes/lobby/LobbyBuild.h"
#include "scenes/lobby/LobbyKit.h"
#include "scenes/lobby/LobbyScreenFit.h"

namespace scenes {

using namespace engine;
using namespace lobbykit;
using namespace lobbyscene;

namespace {

// The background pictures were drawn for the portrait phone screen.
constexpr float BACKGROUND_ASPECT = 1080.f / 1920;

GameObject* Canvas_(LobbyScreenFit*& fit) {
    auto* root = GameObject::CreateWith<RectTransform>("LobbyUI");
    auto* canvas = root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({COLUMN_WIDTH, 1920});
    root->AddComponent<GraphicRaycaster>();
    fit = root->AddComponent<LobbyScreenFit>();
    fit->SetCanvas(canvas, scaler);
    return root;
}

void Background(GameObject* root, LobbyScreenFit* fit) {
    auto* go = Node("Background", root, {0.5f, 0.5f}, {0, 0}, {COLUMN_WIDTH, 1920});
    auto* image = go->AddComponent<Image>();
    image->SetRaycastTarget(false);
    go->AddComponent<lobby::AutoSetterRandomBackground>()->SetImage(image);
    // A veil, so that the pages read over any picture.
    Fill("Veil", go, {0.02f, 0.03f, 0.08f, 0.28f});
    fit->SetBackground(RT(go), BACKGROUND_ASPECT);
}

void BuildLobby() {
    World::BuildScope build;
    LobbyScreenFit* fit = nullptr;
    GameObject* root = Canvas_(fit);
    Background(root, fit);
    auto* ui = root->AddComponent<lobby::LobbyUI>();

    // The portrait column: as wide as the reference screen, as tall as the window.
    auto* column = Node("Column", root, {0.5f, 0.5f}, {0, 0}, {COLUMN_WIDTH, 0});
    RT(column)->SetAnchors({0.5f, 0}, {0.5f, 1});
    RT(column)->SetSizeDelta({COLUMN_WIDTH, 0});
    auto* pages = Stretch("Pages", column);
    RT(pages)->Stretch(0, BOTTOM_BAR_HEIGHT, 0, TOP_BAR_HEIGHT);

    auto& main = ui->MainCategoriesController();
    using Tabs = lobby::MainCategories;
    main.AddCategoryPanel(Tabs::Seasons, BuildSeasonsPage(pages, *ui));
    main.AddCategoryPanel(Tabs::Cards, BuildCardsPage(pages, *ui));
    const BattlePage battle = BuildBattlePage(pages, *ui);
    main.AddCategoryPanel(Tabs::Battle, battle.page);
    main.AddCategoryPanel(Tabs::Shop, BuildShopPage(pages, *ui));
    main.AddCategoryPanel(Tabs::DailyBonus, BuildBonusesPage(pages, *ui));
    BuildTopBar(column, *ui);
    BuildBottomBar(column, *ui);

    // Dialogs and the reward views span the window (their shades do); their bodies stay in the column.
    auto* dialogs = Stretch("Dialogs", root);
    BuildMergePanel(dialogs, *ui);
    BuildDialogs(dialogs, *ui);
    BuildRewardViews(dialogs, *ui);

    // Over everything: the panel that takes every press while the lobby must not be touched.
    auto* noTap = Stretch("NoTapPanel", root);
    noTap->AddComponent<Image>()->SetColor(Color::Clear());
    ui->SetNoTapPanel(PanelOf(noTap, false));

    // The hub and what it leads, after the screens they call.
    auto* logic = GameObject::Create("Lobby");
    auto* chests = logic->AddComponent<lobby::ChestsController>();
    chests->SetPanelChest(battle.flyingChest);
    chests->SetImageChest(battle.flyingChestImage);
    chests->SetMarkerWarning(battle.slotsFullWarning);
    chests->SetTimes(0.5f, 1.5f);
    chests->SetScales(1.f, 0.5f);
    auto* tutorial = logic->AddComponent<lobby::LobbySceneTutorial>();
    auto* hub = logic->AddComponent<lobby::LobbyController>();
    hub->SetUI(ui);
    hub->SetChestsController(chests);
    hub->SetLobbySceneTutorial(tutorial);
    tutorial->Bind(hub->OnStarted());
}

}  // namespace

void LobbyScene::Register() {
    CardTemplates::Register();
    RegisterTemplates();
    // The cards a level-up (or any other reward) shows are the battle's card pictures, each given a tier 1
    // model of its card; outside a battle they only show the card.
    progress::RewardCards::SetRewardCardSetUp([](data::ICard& card, const framework::EnumValue& cardType) {
        dynamic_cast<battle::AbstractCard&>(card).Init(progress::CardsModelFactory::Create(cardType, 1), nullptr, {});
    });
    World::RegisterScene(SCENE, BuildLobby);
}

}  // namespace scenes
