#include "scenes/flow/WaitingScenes.h"

#include <cmath>
#include <string>

#include "app/flow/FindingOpponent.h"
#include "app/flow/Preloader.h"
#include "app/flow/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/localization/Localizer.h"
#include "framework/ui/RotatorUI.h"
#include "lobby/frame/AutoSetterRandomBackground.h"
#include "scenes/lobby/LobbyKit.h"
#include "scenes/lobby/LobbyScreenFit.h"

namespace scenes {

using namespace engine;
using namespace lobbykit;

namespace {

constexpr float COLUMN_WIDTH = 1080;
constexpr float REFERENCE_HEIGHT = 1920;
// The background pictures were drawn for the portrait phone screen.
constexpr float BACKGROUND_ASPECT = COLUMN_WIDTH / REFERENCE_HEIGHT;
constexpr float PI = 3.14159265f;

const std::string EMBLEM = "Sprites/Icons/Lobby/Battle";
const std::string USERS = "Sprites/Icons/Users/User";

Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1};
}

// The scene's canvas over one of the lobby's backgrounds, with the portrait column in the middle.
struct Screen {
    GameObject* root = nullptr;
    GameObject* column = nullptr;
};

Screen MakeScreen(const std::string& name) {
    auto* root = GameObject::CreateWith<RectTransform>(name);
    auto* canvas = root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({COLUMN_WIDTH, REFERENCE_HEIGHT});
    root->AddComponent<GraphicRaycaster>();
    auto* fit = root->AddComponent<LobbyScreenFit>();
    fit->SetCanvas(canvas, scaler);

    auto* background = Node("Background", root, {0.5f, 0.5f}, {0, 0}, {COLUMN_WIDTH, REFERENCE_HEIGHT});
    auto* picture = background->AddComponent<Image>();
    picture->SetRaycastTarget(false);
    background->AddComponent<lobby::AutoSetterRandomBackground>()->SetImage(picture);
    // Darker than the lobby's veil: nothing here but a few lines of text to read.
    Fill("Veil", background, {0.02f, 0.03f, 0.08f, 0.5f});
    fit->SetBackground(RT(background), BACKGROUND_ASPECT);

    // As wide as the reference screen, as tall as the window.
    auto* column = Node("Column", root, {0.5f, 0.5f}, {0, 0}, {COLUMN_WIDTH, 0});
    RT(column)->SetAnchors({0.5f, 0}, {0.5f, 1});
    RT(column)->SetSizeDelta({COLUMN_WIDTH, 0});
    return {root, column};
}

// A framed emblem: the crossed swords on a plate with a gold rim.
void Emblem(GameObject* parent, Vector2 position, float size) {
    auto* plate =
        Plate("Emblem", parent, {0.5f, 0.5f}, position, {size, size}, PANEL, GOLD_DARK, size * 0.2f);
    Icon("Ico", plate, {0.5f, 0.5f}, {0, 0}, {size * 0.7f, size * 0.7f}, EMBLEM);
}

// A ring of lights that turns: one bright gold light fading round the ring into dim ones.
GameObject* Spinner(const std::string& name, GameObject* parent, Vector2 position, float radius,
                    float light) {
    constexpr int LIGHTS = 12;
    auto* ring = Node(name, parent, {0.5f, 0.5f}, position, {2 * radius + light, 2 * radius + light});
    for (int i = 0; i < LIGHTS; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / LIGHTS;
        const float t = static_cast<float>(i) / (LIGHTS - 1);
        auto* dot = Node("Light", ring, {0.5f, 0.5f}, {radius * std::sin(angle), radius * std::cos(angle)},
                         {light, light});
        Rounded("Dot", dot, Mix(GOLD, {0.2f, 0.2f, 0.3f, 1}, t), light / 2);
    }
    // Clockwise, the bright light ahead.
    ring->AddComponent<framework::RotatorUI>()->rotateDirection = {0, 0, -5};
    return ring;
}

// ---- the preloader

void BuildPreloader() {
    World::BuildScope build;
    const Screen screen = MakeScreen("PreloaderUI");
    Emblem(screen.column, {0, 220}, 380);
    Spinner("Spinner", screen.column, {0, -180}, 64, 26);
    Localize(LabelAt("TxtLoading", screen.column, {0.5f, 0.5f}, {0, -330}, {900, 90}, HEADING, IVORY),
             "LOADING");

    GameObject::Create("Preloader")->AddComponent<app::Preloader>();
}

// ---- the finding-opponent scene

// The players the search passes over: avatars on a ring turning round the emblem, each kept upright.
void Orbit(GameObject* parent, Vector2 centre) {
    constexpr int PLAYERS = 8;
    constexpr float RADIUS = 340;
    constexpr float SIZE = 150;
    constexpr float TURN = 0.6f;  // degrees a frame
    auto* ring = Node("Orbit", parent, {0.5f, 0.5f}, centre, {2 * RADIUS + SIZE, 2 * RADIUS + SIZE});
    ring->AddComponent<framework::RotatorUI>()->rotateDirection = {0, 0, TURN};
    for (int i = 0; i < PLAYERS; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / PLAYERS;
        auto* plate =
            Plate("Player" + std::to_string(i), ring, {0.5f, 0.5f},
                  {RADIUS * std::sin(angle), RADIUS * std::cos(angle)}, {SIZE, SIZE}, WELL, BAR_RIM, 30);
        Icon("Ico", plate, {0.5f, 0.5f}, {0, 0}, {SIZE * 0.74f, SIZE * 0.74f}, USERS + std::to_string(i));
        plate->AddComponent<framework::RotatorUI>()->rotateDirection = {0, 0, -TURN};
    }
}

// A label of a screen that is hidden when built: it gets its text at once, since its localiser fills it
// only on the frame after the screen is shown.
Text* Prefilled(Text* text, const std::string& key) {
    Localize(text, key);
    if (framework::Localizer::IsInited()) text->SetText(framework::Localizer::Localize(key));
    return text;
}

// The dialog of a lost connection over a shade that takes every press, hidden.
framework::BaseModal* NoInternetModal(GameObject* root) {
    auto* modalGo = Stretch("ModalNoInternet", root);
    auto* shade = Stretch("Shade", modalGo)->AddComponent<Image>();
    shade->SetColor(SHADE);
    auto* body = TitledPlate("Body", modalGo, {0.5f, 0.5f}, {0, 0}, {900, 500}, "CONNECTION LOST");
    Prefilled(body->FindChild("TitleBand/Title")->GetComponent<Text>(), "CONNECTION LOST");
    Prefilled(LabelAt("TxtNoInternet", body, {0.5f, 1}, {0, -150}, {800, 110}, BODY, IVORY), "NO_INTERNET");
    Prefilled(LabelAt("TxtReturning", body, {0.5f, 1}, {0, -260}, {800, 80}, SMALL, MUTED),
              "RETURNING TO LOBBY");
    Spinner("Spinner", body, {0, -120}, 44, 20);
    auto* modal = modalGo->AddComponent<framework::BaseModal>();
    modal->Hide();
    return modal;
}

void BuildFindingOpponent() {
    World::BuildScope build;
    const Screen screen = MakeScreen("FindingOpponentUI");
    GameObject* column = screen.column;

    auto* title = Plate("Title", column, {0.5f, 1}, {0, -150}, {920, 140}, PANEL, PANEL_RIM, 26);
    Icon("Ico", title, {0, 0.5f}, {30, 0}, {96, 96}, EMBLEM);
    Localize(LabelAt("Txt", title, {0.5f, 0.5f}, {40, 0}, {720, 110}, TITLE, GOLD), "FINDING OPPONENT");

    const Vector2 centre{0, 150};
    Orbit(column, centre);
    Spinner("Spinner", column, centre, 196, 28);
    Emblem(column, centre, 270);

    auto* clock = Plate("Time", column, {0.5f, 0.5f}, {0, -380}, {400, 140}, WELL, BAR_RIM, 30);
    auto* time = LabelAt("TxtTimeFinding", clock, {0.5f, 0.5f}, {0, 0}, {360, 120}, 76, IVORY);
    time->SetText("00:00");

    auto* cancel = TextButton("BtnCancel", column, {0.5f, 0}, {0, 230}, {540, 150}, RED, "CANCEL", HEADING);

    auto* finding = GameObject::Create("FindingOpponent")->AddComponent<app::FindingOpponent>();
    finding->SetRangeSecondFinding({2, 5});
    finding->SetTxtTimeFinding(time);
    finding->SetBtnCancel(cancel);
    finding->SetModalNoInternet(NoInternetModal(screen.root));
}

}  // namespace

void WaitingScenes::Register() {
    using Scenes = app::SceneLoader::Scenes;
    World::RegisterScene(app::SceneLoader::GetSceneName(Scenes::Preloader), BuildPreloader);
    World::RegisterScene(app::SceneLoader::GetSceneName(Scenes::FindingOpponent), BuildFindingOpponent);
}

}  // namespace scenes
