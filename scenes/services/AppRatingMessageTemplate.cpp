/*
 * Builds the rate-the-game message in code and registers that builder under the template's name.
 * The builder makes the root with its canvas, scaler and fit, then the shade, then the body over
 * it. The modal comes last because it takes the OK button as its back button, and it is shown
 * before the root is returned.
 */
#include "scenes/services/AppRatingMessageTemplate.h"

#include <string>

#include "app/services/AppRatingMessage.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/BaseModal.h"
#include "scenes/lobby/LobbyKit.h"
#include "scenes/lobby/LobbyScreenFit.h"

namespace scenes {

using namespace engine;
using namespace lobbykit;

namespace {

// Above the lobby's canvas and its dialogs, below the tutorial's lifted targets.
constexpr int SORTING_ORDER = 500;
constexpr float WIDTH = 1080, HEIGHT = 1920;
const std::string STAR = "Sprites/Icons/Lobby/Level";

GameObject* Build(GameObject* parent) {
    auto* root = GameObject::CreateWith<RectTransform>("AppRatingMessage", parent);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(SORTING_ORDER);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({WIDTH, HEIGHT});
    root->AddComponent<GraphicRaycaster>();
    // No background is given to the fit, so it only sets the scaler's match and fits the canvas.
    root->AddComponent<LobbyScreenFit>()->SetCanvas(canvas, scaler);

    // The shade takes every press: the lobby under it is not touched while the message is up.
    auto* shade = Stretch("Shade", root);
    shade->AddComponent<Image>()->SetColor(SHADE);

    auto* body = Plate("Body", root, {0.5f, 0.5f}, {0, -40}, {920, 900}, PANEL, GOLD, 30);
    auto* band = Node("Band", body, {0.5f, 1}, {0, -14}, {892, 330});
    Rounded("Colour", band, {0.3f, 0.26f, 0.42f, 1}, 22);
    // The star half out of the body's top edge.
    Icon("Ico", body, {0.5f, 1}, {0, 100}, {200, 200}, STAR);
    Localize(LabelAt("Title", body, {0.5f, 1}, {0, -110}, {840, 110}, TITLE, GOLD), "RATE THE GAME");
    // Measured down from the body's top, the title ends at 220 and the stars run from 230 to 330,
    // inside the band, which ends at 344; the text starts below it at 370.
    auto* stars = Node("Stars", body, {0.5f, 1}, {0, -230}, {560, 100});
    for (int i = 0; i < 5; ++i)
        Icon("Star", stars, {0.5f, 0.5f}, {static_cast<float>(i - 2) * 112, 0}, {92, 92}, STAR);
    // The text may fill 300 units, down to 670; the OK button's top is at 900 - 56 - 140 = 704.
    auto* text = LabelAt("Text", body, {0.5f, 1}, {0, -370}, {820, 300}, BODY, IVORY);
    text->SetLineSpacing(1.1f);
    Localize(text, "RATE_THE_GAME_TEXT");
    auto* ok = TextButton("Ok", body, {0.5f, 0}, {0, 56}, {500, 140}, GREEN, "OK", HEADING);

    auto* modal = root->AddComponent<framework::BaseModal>();
    modal->SetBackButton(ok);
    modal->Show();
    return root;
}

}  // namespace

void AppRatingMessageTemplate::Register() { TemplateRegistry::Register(app::AppRatingMessage::TEMPLATE, Build); }

}  // namespace scenes
