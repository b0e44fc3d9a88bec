/*
 * Builds the cross-promotion overlay and registers the builder under the core's template name.
 * Build makes the root with its camera and canvas, calls View once for each orientation with a
 * Layout of its own, and fills the table of promoted apps through App. View is one recipe for both
 * orientations: it lays out the widgets, collects them in a Parts struct and hands them to the
 * view type given as its template argument. OwnMediationCore receives the views and the table
 * together at the end.
 */
#include "scenes/services/CustomMediationsTemplate.h"

#include <string>
#include <vector>

#include "app/services/OwnMediations/OwnMediationCore.h"
#include "engine/camera/Camera.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Sprite.h"
#include "framework/localization/Localizer.h"
#include "scenes/lobby/LobbyKit.h"

namespace scenes {

using namespace engine;
using namespace lobbykit;
namespace om = app::OwnMediations;

namespace {

// Above every scene's canvas and its messages.
constexpr int SORTING_ORDER = 900;
// The shorter side of the window is about 810 units whatever its shape: a portrait canvas is 810 x 1440,
// a landscape one 1440 x 810.
constexpr float REFERENCE = 1080;
constexpr int STARS = 5;
// Type sizes in multiples of 3, so that they come to whole pixels at the canvas's usual scales (4/3 on a
// 1080 x 1920 phone, 2/3 on 540 x 960) and the lines wrap as wide as they are drawn.
constexpr int TITLE_SIZE = 51, NUMBER_SIZE = 45, TEXT_SIZE = 33, PLAY_SIZE = 57;
const std::string ART = "Sprites/Mediations/";
const std::string STAR = "Sprites/Icons/Lobby/Level";
constexpr Color STAR_EMPTY{0.3f, 0.32f, 0.42f, 1};

// The measures that differ between the orientations, in canvas units. The picture and the details
// are placed against the body, and what stands inside the details is sized from detailsSize or
// fixed, so both views share the code in View.
struct Layout {
    Vector2 body;
    Vector2 pictureAnchor, picturePosition, pictureSize;
    Vector2 detailsAnchor, detailsPosition, detailsSize;  // icon, title, stars, description and Play
};

// Each star is the same picture twice, a dim one below and a horizontally filled one above, so
// cutting the upper one shows a part of a star. StarRating gets only the upper image, and RatingUI
// gets the stars from left to right.
om::RatingUI* Rating(GameObject* parent, Vector2 position) {
    auto* go = Node("Rating", parent, {0, 1}, position, {440, 70});
    std::vector<om::StarRating*> stars;
    for (int i = 0; i < STARS; ++i) {
        auto* starGo = Node("Star", go, {0, 0.5f}, {static_cast<float>(i) * 66, 0}, {60, 60});
        auto* empty = Icon("Empty", starGo, {0.5f, 0.5f}, {0, 0}, {60, 60}, STAR);
        empty->SetColor(STAR_EMPTY);
        auto* filled = Icon("Filled", starGo, {0.5f, 0.5f}, {0, 0}, {60, 60}, STAR);
        filled->SetType(Image::Type::Filled);
        filled->SetFillMethod(Image::FillMethod::Horizontal);
        auto* star = starGo->AddComponent<om::StarRating>();
        star->Configure(filled);
        stars.push_back(star);
    }
    // The last star ends at 4 * 66 + 60 = 324 and the number starts at 5 * 66 + 10 = 340, which
    // leaves a gap of 16.
    auto* current = LabelAt("Current", go, {0, 0.5f}, {STARS * 66 + 10, 0}, {110, 64}, NUMBER_SIZE, GOLD, TextAnchor::MiddleLeft);
    auto* rating = go->AddComponent<om::RatingUI>();
    rating->Configure(current, stars);
    return rating;
}

// Builds one view under the root and returns it hidden. TView must have a Configure that takes
// these Parts, and a Hide. The component is added at the end, when every part it is given exists.
template <class TView>
TView* View(const std::string& name, GameObject* root, const Layout& l) {
    auto* go = Stretch(name, root);
    auto* shade = go->AddComponent<Image>();  // takes every press: the scene under it is not touched
    shade->SetColor(SHADE);
    auto* body = Plate("Body", go, {0.5f, 0.5f}, {0, 0}, l.body, PANEL, GOLD, 30);
    om::AbstractMediationUI::Parts parts;

    auto* frame = Node("Picture", body, l.pictureAnchor, l.picturePosition, l.pictureSize);
    Rounded("Rim", frame, GOLD_DARK, 18);
    // White is the neutral tint, so a sprite put here later keeps its own colours; the same holds
    // for the icon below.
    parts.image = Fill("Image", frame, Color::White(), 6);

    auto* details = Node("Details", body, l.detailsAnchor, l.detailsPosition, l.detailsSize);
    auto* icoFrame = Node("Ico", details, {0, 1}, {0, 0}, {160, 160});
    Rounded("Rim", icoFrame, IVORY, 30);
    parts.icoApp = Fill("Image", icoFrame, Color::White(), 6);
    // The title beside the icon, clear of the close button; the stars under both.
    const float textX = 184, textW = l.detailsSize.x - textX - 110;
    // The icon's 160 and a gap of 24 give textX 184. In landscape the title is 608 - 184 - 110 =
    // 314 wide and ends at 748 + 184 + 314 = 1246 across the body, short of the close button's
    // left edge at 1380 - 20 - 100 = 1260.
    parts.txtTitle = LabelAt("Title", details, {0, 1}, {textX, -40}, {textW, 80}, TITLE_SIZE, GOLD,
                             TextAnchor::MiddleLeft);
    parts.ratingUI = Rating(details, {0, -176});
    // The stars end at 176 + 70 = 246, so the description starts 20 below them; the room kept at
    // the bottom is the Play button's 130 and a gap of 30. Both layouts have details 692 high,
    // which leaves 692 - 266 - 160 = 266 for the text.
    constexpr float DESCRIPTION_TOP = 266, PLAY_ROOM = 160;
    parts.txtDescription = LabelAt("Description", details, {0, 1}, {0, -DESCRIPTION_TOP},
                                   {l.detailsSize.x - 30, l.detailsSize.y - DESCRIPTION_TOP - PLAY_ROOM}, TEXT_SIZE, IVORY,
                                   TextAnchor::UpperLeft);
    parts.txtDescription->SetLineSpacing(1.1f);

    // The cap of 520 applies in both layouts, whose details are 608 and 692 wide; narrower details
    // would shrink the button to fit.
    auto* play = MakeButton("Play", details, {0.5f, 0}, {0, 0}, {std::min(l.detailsSize.x, 520.f), 130}, GREEN);
    Localize(Label(play->gameObject(), PLAY_SIZE, Color::White()), "MEDIATION_PLAY");
    parts.btnPlay = play->Button();
    parts.btnPlayAnimator = play->gameObject()->AddComponent<Animator>();
    // A static inside a template function exists once for each TView, so each view type makes its
    // controller on its first build and reuses it on later ones.
    static const auto pulse = PulseController("is_ON");
    parts.btnPlayAnimator->SetController(pulse);

    // The close button, and over it (taking its presses) the countdown until it may be pressed: the seconds
    // left over a bar that empties.
    auto* close = IconButton("Close", body, {1, 1}, {-20, -20}, 100, RED, "Sprites/Icons/Lobby/Close");
    parts.btnClose = close->Button();
    auto* timer = Node("TimerToClose", body, {1, 1}, {-20, -20}, {100, 100});
    Rounded("Rim", timer, GOLD_DARK, 24);
    Rounded("Face", timer, INK, 20, 5);
    auto* left = LabelAt("TimeLeft", timer, {0.5f, 1}, {0, -8}, {80, 64}, NUMBER_SIZE, GOLD);
    auto* bar = Box("Bar", timer, {0.5f, 0}, {0, 14}, {70, 12}, GOLD);
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // Transparent but still a raycast target over the whole square, so a press during the
    // countdown stops here and does not reach the close button.
    timer->AddComponent<Image>()->SetColor(Color::Clear());
    parts.timerToClose = timer->AddComponent<om::TimerToClose>();
    parts.timerToClose->Configure(bar, left);

    auto* view = go->AddComponent<TView>();
    view->Configure(parts);
    view->Hide();
    return view;
}

// The name only picks the sprite files, by the endings Icon, Landscape and Portrait under ART; the
// title and the key give what the player reads. Both large pictures are loaded, since either view
// may show the app.
om::AbstractMediationUI::Model App(const std::string& name, const std::string& title, const std::string& key,
                                   float rating, const std::string& url) {
    om::AbstractMediationUI::Model model;
    model.title = title;
    model.description = framework::Localizer::Localize(key);
    model.icoApp = Sprite::Load(ART + name + "Icon");
    model.spriteLandscape = Sprite::Load(ART + name + "Landscape");
    model.spritePortait = Sprite::Load(ART + name + "Portrait");
    model.rating = rating;
    model.url = url;
    return model;
}

GameObject* Build(GameObject* parent) {
    auto* root = GameObject::CreateWith<RectTransform>("CustomMediations", parent);
    om::OwnMediationCore::Parts parts;
    parts.camera = root->AddComponent<Camera>();
    parts.canvas = root->AddComponent<Canvas>();
    parts.canvas->SetSortingOrder(SORTING_ORDER);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({REFERENCE, REFERENCE});
    // Half way between width and height, the scale is the geometric mean of the two ratios: a 1080
    // x 1920 window gives the root of 1 * 1.78, about 1.33, and so a canvas of 810 x 1440.
    scaler->SetMatchWidthOrHeight(0.5f);
    root->AddComponent<GraphicRaycaster>();

    // Across the body: 24 + 700 for the picture, 24 between, 608 for the details and 24 at the
    // right make 1380. On the 1440 x 810 canvas that leaves 30 at each side and 25 above and
    // below.
    const Layout landscape{{1380, 760},       {0, 0.5f}, {24, 0},    {700, 692},
                           {0, 0.5f}, {748, 0}, {608, 692}};
    // Down the body: 24 + 620 for the picture, 20 between, 692 for the details and 24 at the
    // bottom make 1380.
    const Layout portrait{{760, 1380},         {0.5f, 1}, {0, -24},  {692, 620},
                          {0.5f, 0}, {0, 24}, {692, 692}};
    auto* horizontal = View<om::HorizontalMediationUI>("Horizontal", root, landscape);
    auto* vertical = View<om::VerticalMediationUI>("Vertical", root, portrait);
    parts.mediationsUI = om::MediationsUI(horizontal, vertical);
    parts.mediationsModels.AddEntry(om::Mediations::Lumbrook,
                                    App("Lumbrook", "Lumbrook", "MEDIATION_LUMBROOK", 4.6f,
                                        "https://play.example.com/store/apps/lumbrook"));
    parts.mediationsModels.AddEntry(om::Mediations::Tarvelo,
                                    App("Tarvelo", "Tarvelo", "MEDIATION_TARVELO", 4.3f,
                                        "https://play.example.com/store/apps/tarvelo"));
    // The parts are moved into the core, so they must be complete here and not be read afterwards.
    root->AddComponent<om::OwnMediationCore>()->Configure(std::move(parts));
    return root;
}

}  // namespace

void CustomMediationsTemplate::Register() { TemplateRegistry::Register(om::OwnMediationCore::TEMPLATE, Build); }

}  // namespace scenes
