/*
 * Builds the splash screen and registers the builder as a scene. BuildSplash makes the canvas with
 * its fit, the background, and a column that holds the emblem, the name, the progress bar and the
 * version. The two dialogs come from MakeDialog, which gives back the body so that each can add
 * its own pictures. At the end a separate object gets the app::Splash component, which is handed
 * the views it drives.
 */
#include "scenes/startup/SplashScene.h"

#include "app/startup/Splash.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/RotatorUI.h"
#include "framework/ui/SmoothBarUI.h"
#include "scenes/lobby/LobbyKit.h"
#include "scenes/lobby/LobbyScreenFit.h"

namespace scenes {

using namespace engine;
using namespace lobbykit;

namespace {

const std::string ICONS = "Sprites/Icons/Flow/";
constexpr float WIDTH = 1080;
constexpr float HEIGHT = 1920;

// A dialog over the whole window: a shade that takes every press, and a plate with the dialog's pictures.
struct WordlessDialog {
    framework::BaseModal* modal = nullptr;
    GameObject* body = nullptr;
};

// Makes the parts the two dialogs share and returns the modal, for the start-up logic, with the
// body, for the caller's additions. The shade is made before the plate and is a raycast target, so
// presses beside the plate do not reach the screen below.
WordlessDialog MakeDialog(const std::string& name, GameObject* layer, const std::string& icon) {
    auto* root = Stretch(name, layer);
    Fill("Shade", root, SHADE)->SetRaycastTarget(true);
    auto* body = Plate("Body", root, {0.5f, 0.5f}, {0, 0}, {720, 560});
    Icon("Ico", body, {0.5f, 1}, {0, -60}, {260, 260}, ICONS + icon);
    auto* modal = root->AddComponent<framework::BaseModal>();
    PanelOf(root, false);
    return {modal, body};
}

void BuildSplash() {
    // The scope object lives until the function returns, so the whole scene, the SetViews call
    // included, is built inside it.
    World::BuildScope build;
    auto* root = GameObject::CreateWith<RectTransform>("SplashUI");
    auto* canvas = root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({WIDTH, HEIGHT});
    root->AddComponent<GraphicRaycaster>();
    auto* fit = root->AddComponent<LobbyScreenFit>();
    fit->SetCanvas(canvas, scaler);

    auto* background = Node("Background", root, {0.5f, 0.5f}, {0, 0}, {WIDTH, HEIGHT});
    auto* picture = background->AddComponent<Image>();
    picture->SetSprite(Sprite::Load("Sprites/Backgrounds/Background0"));
    picture->SetRaycastTarget(false);
    Fill("Veil", background, {0.02f, 0.03f, 0.08f, 0.35f});
    // The ratio is 1080 / 1920 = 0.5625; both constants are floats, so the division keeps its
    // fraction.
    fit->SetBackground(RT(background), WIDTH / HEIGHT);

    auto* column = Node("Column", root, {0.5f, 0.5f}, {0, 0}, {WIDTH, 0});
    // Anchored to the canvas's bottom and top, the column takes its full height, and the height of
    // 0 set next means no difference from it. Children anchored to the bottom, such as the bar,
    // therefore follow the window's lower edge, while the width stays 1080.
    RT(column)->SetAnchors({0.5f, 0}, {0.5f, 1});
    RT(column)->SetSizeDelta({WIDTH, 0});

    // The emblem and the name, high in the middle.
    Icon("Emblem", column, {0.5f, 0.5f}, {0, 300}, {400, 400}, ICONS + "Emblem");
    auto* title = LabelAt("Title", column, {0.5f, 0.5f}, {0, -10}, {1000, 140}, 110, GOLD);
    title->SetText("Card Battle");
    auto* swords = Icon("Swords", column, {0.5f, 0.5f}, {0, -130}, {120, 120}, ICONS + "Swords");
    swords->SetColor(GOLD);

    // The bar and its percent, low on the screen.
    auto* barGo = Node("ProgressBar", column, {0.5f, 0}, {0, 330}, {820, 64});
    Rounded("Rim", barGo, GOLD_DARK, 24);
    Rounded("Well", barGo, INK, 21, 4);
    // The insets nest: the well is 4 inside the rim and the fill 10, so a dark border of 6 stays
    // around the fill.
    auto* fill = Fill("Fill", barGo, GOLD, 10);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    auto* bar = barGo->AddComponent<framework::SmoothBarUI>();
    bar->Configure(fill, 0, 1.2f);
    // The bar's top is at 330 + 64 = 394, so the percent stands 36 above it.
    auto* percent = LabelAt("Percent", column, {0.5f, 0}, {0, 430}, {400, 80}, HEADING, IVORY);
    percent->SetText("0%");
    auto* version = LabelAt("Version", column, {1, 0}, {-40, 40}, {400, 60}, SMALL, MUTED, TextAnchor::LowerRight);

    auto* dialogs = Stretch("Dialogs", root);
    // No connection: the start-up tries again every second by itself, so the dialog only shows it waits.
    const WordlessDialog offline = MakeDialog("NoInternetModal", dialogs, "NoConnection");
    // The cross lies over the upper right corner of the dialog's picture, which reaches 130 to the
    // right of the middle; the cross spans 70 to 170.
    Icon("Lost", offline.body, {0.5f, 1}, {120, -70}, {100, 100}, "Sprites/Icons/Lobby/Close");
    auto* hourglass = Node("Hourglass", offline.body, {0.5f, 0}, {0, 120}, {130, 130});
    Icon("Ico", hourglass, {0.5f, 0.5f}, {0, 0}, {130, 130}, ICONS + "Hourglass");
    hourglass->AddComponent<framework::RotatorUI>()->rotateDirection = {0, 0, -2};
    // A failed step: the button runs it again.
    const WordlessDialog failed = MakeDialog("ErrorModal", dialogs, "Warning");
    auto* retry = IconButton("Retry", failed.body, {0.5f, 0}, {0, 60}, 170, GREEN, ICONS + "Retry");

    auto* logic = GameObject::Create("Splash");
    auto* splash = logic->AddComponent<app::Splash>();
    // Called last, since it passes pointers to views made above. It takes the dialogs' modals, not
    // their bodies, and the retry button that belongs to the failed step's dialog.
    splash->SetViews(version, bar, percent, offline.modal, failed.modal, retry);
}

}  // namespace

void SplashScene::Register() { World::RegisterScene(SCENE, BuildSplash); }

}  // namespace scenes
