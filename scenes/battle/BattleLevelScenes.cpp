/*
 * Builds the battle scenes in code: the world-space board with its hands and halves, the screen
 * canvas over it, and the logic objects that join the two. Small helpers create rects, images,
 * labels and buttons; larger ones assemble a part and return the component that the level needs.
 * BuildBattle serves both the ordinary and the tutorial battle, and BuildTwoAIBattle uses the same
 * board without a screen. Register has to run before any of these scenes is opened, as it makes
 * the builders and the templates they name known to the world.
 */
#include "scenes/battle/BattleLevelScenes.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ai/ComputerOpponent.h"
#include "ai/balance/ArrayValuesGetter.h"
#include "ai/balance/RangeValuesGetter.h"
#include "ai/balance/TwoAIBattleLevel.h"
#include "ai/balance/TwoAILevelController.h"
#include "ai/balance/ValuesGetterFactory.h"
#include "ai/balance/LevelBalanceHandler.h"
#include "ai/nn/LevelNNHandler.h"
#include "data/configs/BattleToolsConfig.h"
#include "data/cards/CardsTypesHelper.h"
#include "battle/drag/CardDragger.h"
#include "battle/level/AIBattleLevel.h"
#include "battle/level/LevelController.h"
#include "battle/level/TutorialAIBattleLevel.h"
#include "battle/level/TutorialLevelController.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/CardsFactory.h"
#include "battle/table/TeamCards.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/targeting/EffectLinkToTargetUI.h"
#include "battle/turns/PlayerTurnHandlerUI.h"
#include "battle/turns/TimerAutoEndTurn.h"
#include "battle/ui/BattleBackgroundUI.h"
#include "battle/ui/ElixirBarUI.h"
#include "battle/ui/ItemLevelReward.h"
#include "battle/ui/LevelItemTeam.h"
#include "battle/ui/LevelResultUI.h"
#include "battle/ui/LevelUI.h"
#include "battle/ui/NoTargetWarning.h"
#include "battle/ui/SpellIsReloadingWarning.h"
#include "battle/ui/TurnButton.h"
#include "battle/ui/TurnsUI.h"
#include "battle/ui/TurnsVisualizer.h"
#include "battle/ui/VisualEndGame.h"
#include "battle/ui/VisualStartLevel.h"
#include "battle/ui/WarningsUI.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/input/ElementTouchHandler.h"
#include "framework/input/TouchHandler.h"
#include "framework/localization/TextUILocalizer.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/ImageColorManager.h"
#include "framework/ui/Panel.h"
#include "framework/ui/SmoothBarUI.h"
#include "framework/ui/ValueBarUI.h"
#include "scenes/cards/CardTemplates.h"

namespace scenes {

using namespace engine;
using battle::Teams;

namespace {

// Design units of the board: 200 to a world unit, so that a card (200 wide) is one unit wide.
constexpr float BOARD_SCALE = 1.f / 200;
// At BOARD_SCALE the height of 2000 makes 2000 / 200 = 10 world units, twice the orthographic size
// of 5 that BuildBoard gives the camera.
constexpr Vector2 BOARD_SIZE{1080, 2000};
// The board's picture as it was drawn (a portrait phone screen).
constexpr Vector2 BACKGROUND_SIZE{1080, 1920};
// Each team's half of the battle area, and the scale of the cards on it.
constexpr Vector2 HALF_SIZE{1000, 440};
// Applied to the holder of the placed cards and not to the half itself, so the drop zone keeps
// HALF_SIZE.
constexpr float AREA_CARDS_SCALE = 1.15f;
// The screen's top and bottom bars, which hold the elixir bars, in the screen's reference units.
constexpr float BAR_HEIGHT = 130;

constexpr Color INK{0.06f, 0.07f, 0.1f, 1};
constexpr Color PANEL{0.12f, 0.14f, 0.21f, 0.92f};
constexpr Color GOLD{0.98f, 0.78f, 0.3f, 1};
// PLAYER and ENEMY tint the halves, the turn glows and the opening plates alike, so a change here
// recolours a team everywhere on the board and the screen.
constexpr Color PLAYER{0.25f, 0.62f, 1, 1};
constexpr Color ENEMY{1, 0.33f, 0.38f, 1};
constexpr Color ELIXIR{0.7f, 0.3f, 0.95f, 1};

// The cast is unchecked: go must have been created with CreateWith<RectTransform>, as Rect does,
// and not with the plain Create.
RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Callers count on the matching point of the rect being laid on the anchor: the top bar, with
// anchor {0.5, 1} and position {0, 0}, hangs down from the screen's top edge instead of straddling
// it.
GameObject* Rect(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Place(anchor, position, size);
    return go;
}

// Pointer input passes through the image unless raycast is given as true, so decoration cannot
// cover a button or a drop zone by accident. The dialog bodies pass true.
Image* Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size, Color color,
           bool raycast = false) {
    auto* image = Rect(name, parent, anchor, position, size)->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// Follows the parent's size, keeping inset units free on all four sides. It takes no pointer
// input, so a rim or a fill laid over a button does not swallow its clicks.
Image* Stretched(const std::string& name, GameObject* parent, Color color, float inset = 0) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    RT(go)->Stretch(inset, inset, inset, inset);
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// The text fills its parent, so the parent's rect decides where it stands and how much room it
// has. Callers that need a particular place create a Rect first and put the label in it.
Text* Label(GameObject* parent, int size, Color color = Color::White(), TextAnchor align = TextAnchor::MiddleCenter) {
    auto* go = GameObject::CreateWith<RectTransform>("Text", parent);
    RT(go)->Stretch();
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetFontStyle(FontStyle::Bold);
    text->SetColor(color);
    text->SetAlignment(align);
    text->SetOutline({0, 0, 0, 0.8f}, 2);
    return text;
}

// A label filled from the text table, in the current language.
Text* Localized(GameObject* parent, const std::string& key, int size, Color color = Color::White()) {
    auto* text = Label(parent, size, color);
    // The localiser sits on the parent and refers to the text below it, so the parent should live
    // as long as the caption does.
    parent->AddComponent<framework::TextUILocalizer>()->SetDatas({{key, Ref<Text>(text)}});
    return text;
}

std::shared_ptr<AnimatorController> ShowHideController() {
    // Built on the first call and then shared by every animator that asks for it, so a change to a
    // state or a curve reaches all of them.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddBool("isON");
        // Both keys of the curve are 0, so a hidden object has no size at all; the Shown state
        // then grows it from 0.6 to full size within a quarter of a second.
        c->AddState("Hidden", 0.01f).Scale(AnimationCurve::Linear(0, 0, 0.01f, 0));
        c->AddState("Shown", 0.25f).Scale(AnimationCurve::Linear(0, 0.6f, 0.25f, 1));
        c->AddTransition("Hidden", "Shown").WhenBool("isON", true);
        c->AddTransition("Shown", "Hidden").WhenBool("isON", false);
        return c;
    }();
    return controller;
}

// The animator of the screen's animated parts: the opening plates slide in on "Start"; the turn visual's
// "IsYourTurn" flag.
std::shared_ptr<AnimatorController> ScreenController() {
    // One definition serves both the screen root's animator, which the turn visual uses, and the
    // animator of the opening plates. Anything added here therefore applies to both objects.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddBool("IsYourTurn").AddTrigger("Start");
        c->AddState("Idle", 1);
        // The curve starts at 2.7 s with scale 1 and reaches 0 at 3 s, the length of the state, so
        // the shrinking itself takes 0.3 s.
        c->AddState("Start", 3).Scale(AnimationCurve::Linear(2.7f, 1, 3, 0));  // shown, then gone before the first turn
        // Leaving from any state means the trigger works whichever state the animator is in, not
        // just from Idle.
        c->AddAnyStateTransition("Start").WhenTrigger("Start");
        return c;
    }();
    return controller;
}

// ---- the board

struct Board {
    // These are plain pointers into the scene, handed from BuildBoard to the builder that wires
    // the level; the struct does not own the objects.
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    battle::BattleCardsManager* area = nullptr;
    // Index 0 is the player's hand (Team_1) and index 1 the opponent's (Team_2); SetHands is
    // called in the same order.
    battle::TeamPlacedCardsInHand* hands[2] = {};
    battle::EffectLinkToTargetUI* link = nullptr;
};

// A hand, drawn at `scale`: the player's own cards large enough to read on a phone, the opponent's backs
// smaller, out of the way.
battle::TeamPlacedCardsInHand* Hand(const std::string& name, GameObject* board, float y, float scale) {
    auto* go = Rect(name, board, {0.5f, 0.5f}, {0, y}, {860, 210});
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* layout = go->AddComponent<HorizontalLayoutGroup>();
    // The negative spacing overlaps neighbours by 30 units: four cards of 200 take 4 x 200 - 3 x
    // 30 = 710 of the hand's 860.
    layout->SetSpacing(-30);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    return go->AddComponent<battle::TeamPlacedCardsInHand>();
}

// Makes one team's drop zone: the tinted image and the touch handler sit on the half itself, and
// the cards lie in a child holder with its own layout and scale. TeamCards is added last and given
// both, so it hears the touches of the whole half and not just of the holder.
battle::TeamCards* Half(const std::string& name, GameObject* board, float y, Color tint) {
    auto* go = Rect(name, board, {0.5f, 0.5f}, {0, y}, HALF_SIZE);
    auto* zone = go->AddComponent<Image>();  // the drop zone takes the pointer
    // The tint is barely visible at 0.07. The raycast flag is left as created, where Box would
    // have turned it off and the half would no longer receive drops.
    zone->SetColor({tint.r, tint.g, tint.b, 0.07f});
    Box("EdgeTop", go, {0.5f, 1}, {0, 0}, {HALF_SIZE.x, 4}, {tint.r, tint.g, tint.b, 0.45f});
    Box("EdgeBottom", go, {0.5f, 0}, {0, 0}, {HALF_SIZE.x, 4}, {tint.r, tint.g, tint.b, 0.45f});
    auto* touch = go->AddComponent<framework::ElementTouchHandler>();
    // The cards on the area a little larger than in the hand: the battle is read from them.
    auto* placeHolder = Rect("Cards", go, {0.5f, 0.5f}, {0, 0}, {850, 380});
    // The holder's 850 x 380 becomes 977.5 x 437 at this scale, which still fits into the half's
    // 1000 x 440. A larger scale needs a smaller holder.
    placeHolder->transform()->SetLocalScale({AREA_CARDS_SCALE, AREA_CARDS_SCALE, 1});
    auto* layout = placeHolder->AddComponent<HorizontalLayoutGroup>();
    // Three cards of 200 take 3 x 200 + 2 x 40 = 680 of the holder's 850 units, before its scale
    // is applied.
    layout->SetSpacing(40);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* slot = go->AddComponent<battle::TeamCards>();
    slot->SetElementTouchHandler(touch);
    slot->SetPlaceHolder(placeHolder->transform());
    return slot;
}

// Creates the camera and everything that lies in the world: the background, both hands, both
// halves and the targeting link. The cards themselves are made later by the factory, which gets
// the board's root as its place holder.
Board BuildBoard() {
    auto* cameraGo = GameObject::Create("Main Camera");
    // The tag marks this as the main camera for code that looks it up by tag.
    cameraGo->SetTag(Camera::kMainCameraTag);
    cameraGo->AddComponent<Camera>()->SetOrthographicSize(5);

    Board b;
    b.root = GameObject::CreateWith<RectTransform>("Board");
    b.canvas = b.root->AddComponent<Canvas>();
    b.canvas->SetRenderMode(RenderMode::WorldSpace);
    b.root->AddComponent<GraphicRaycaster>();
    RT(b.root)->SetAnchoredPosition({0, 0});
    // The root is three times as wide as the board, 3240 units, at the same height. The rects
    // placed on it are anchored to its centre, so the extra width moves none of them.
    RT(b.root)->SetSizeDelta({BOARD_SIZE.x * 3, BOARD_SIZE.y});
    RT(b.root)->SetLocalScale({BOARD_SCALE, BOARD_SCALE, 1});
    // The picture at its own proportions, covering the camera's view at any window shape; the shade and the
    // middle line span it.
    auto* background = Box("Background", b.root, {0.5f, 0.5f}, {0, 0}, BACKGROUND_SIZE, {0.55f, 0.55f, 0.62f, 1});
    background->SetSprite(Sprite::Load("Sprites/Backgrounds/Background1"));
    background->gameObject()->AddComponent<battle::BattleBackgroundUI>()->SetAspect(BACKGROUND_SIZE.x / BACKGROUND_SIZE.y);
    Stretched("Shade", background->gameObject(), {0.03f, 0.04f, 0.08f, 0.45f});
    // The halves leave a gap for this line: with heights of 440, the upper one spans 210 to 650
    // and the lower one -250 to 190, so 200 is the middle of the gap.
    auto* middle = Box("Middle", background->gameObject(), {0.5f, 0.5f}, {0, 200}, {0, 6}, {1, 1, 1, 0.12f});
    // Stretched anchors with a width of 0 make the line as wide as the background, so it follows
    // when the picture is resized.
    RT(middle->gameObject())->SetAnchors({0, 0.5f}, {1, 0.5f});

    // From the top: the opponent's hand under the screen's top bar, the two halves of the battle area on
    // either side of the middle line, the player's hand above the bottom bar.
    b.hands[1] = Hand("EnemyHand", b.root, 775, 0.8f);
    // ENEMY and PLAYER only colour the halves; which team owns a half is decided by the entries
    // added to the battle area further down.
    auto* enemyHalf = Half("EnemyHalf", b.root, 430, ENEMY);
    auto* playerHalf = Half("PlayerHalf", b.root, -30, PLAYER);
    b.hands[0] = Hand("PlayerHand", b.root, -650, 1.25f);

    b.area = GameObject::Create("BattleArea", b.root)->AddComponent<battle::BattleCardsManager>();
    // Team_1 is the lower half and Team_2 the upper one, which matches the order of the hands, the
    // elixir bars and the glows. Swapping only one of them would put a team's cards and its
    // display on different sides.
    b.area->EditTeams().AddEntry(Teams::Team_1, Ref<battle::TeamCards>(playerHalf));
    b.area->EditTeams().AddEntry(Teams::Team_2, Ref<battle::TeamCards>(enemyHalf));

    auto* linkGo = Rect("EffectLinkToTarget", b.root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* line = Box("Line", linkGo, {0.5f, 0.5f}, {0, 0}, {14, 0}, {1, 0.9f, 0.5f, 0.85f});
    // With the pivot at its bottom middle, the line keeps that end in place when its length, 0
    // here, or its rotation changes.
    RT(line->gameObject())->SetPivot({0.5f, 0});
    auto* pointTo = Box("PointTo", linkGo, {0.5f, 0.5f}, {0, 0}, {46, 46}, GOLD);
    b.link = linkGo->AddComponent<battle::EffectLinkToTargetUI>();
    b.link->SetLine(RT(line->gameObject()));
    b.link->SetPointTo(RT(pointTo->gameObject()));
    // Hidden only after both parts are set, so the link starts invisible but complete.
    b.link->Hide();
    return b;
}

// ---- the screen

Canvas* ScreenCanvas(const std::string& name) {
    auto* go = GameObject::CreateWith<RectTransform>(name);
    auto* canvas = go->AddComponent<Canvas>();
    // Scaled by the height, as the camera shows the board: the screen keeps its place over the board in a
    // wide window as in a tall one.
    go->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    // The screen has a raycaster of its own besides the board's, since its buttons lie on a
    // different canvas from the cards.
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

// Stacks three layers of control on one object: SmoothBarUI moves the pale trail, ValueBarUI holds
// the fill, the text and that trail, and ElixirBarUI works through the ValueBarUI. Each is
// configured with the one before it, which fixes the order in which they are created.
battle::ElixirBarUI* ElixirBar(GameObject* parent, Vector2 anchor, Vector2 position) {
    auto* go = Rect("ElixirBar", parent, anchor, position, {520, 56});
    go->AddComponent<Image>()->SetColor(INK);
    auto* fill = Stretched("Fill", go, ELIXIR, 6);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    auto* smoothFill = Stretched("Smooth", go, {1, 1, 1, 0.35f}, 6);
    smoothFill->SetType(Image::Type::Filled);
    smoothFill->SetFillMethod(Image::FillMethod::Horizontal);
    // Index 1 keeps the trail directly above Fill, at 0, and below the drop and the number, which
    // are created after it.
    smoothFill->gameObject()->transform()->SetSiblingIndex(1);
    auto* icon = Box("Drop", go, {0, 0.5f}, {-40, 0}, {76, 76}, {0.86f, 0.6f, 1, 1});
    icon->SetSprite(Sprite::Load("Sprites/Icons/SpellCards/ElixirBottle"));
    icon->SetPreserveAspect(true);
    auto* text = Label(go, 34);
    auto* smooth = go->AddComponent<framework::SmoothBarUI>();
    // The spent elixir's trail closes soon after the cost is paid.
    smooth->Configure(smoothFill, 0.4f, 1.5f);
    auto* bar = go->AddComponent<framework::ValueBarUI>();
    bar->Configure(fill, text, smooth);
    auto* elixir = go->AddComponent<battle::ElixirBarUI>();
    elixir->SetBarUI(bar);
    return elixir;
}

// A game button of a colour with a localised caption; it greys out when DeActive.
template <class TButton>
TButton* MakeButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    Color color, const std::string& key, int fontSize) {
    auto* go = Rect(name, parent, anchor, position, size);
    auto* custom = go->AddComponent<TButton>();
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    Stretched("Rim", go, {1, 1, 1, 0.18f}, 6);
    // The button component shares the object with the background image and the TButton, so one
    // object takes the click, shows the state colour and carries the caption.
    custom->SetButton(go->AddComponent<engine::Button>());
    custom->SetStateImage(image);
    // The colour set on the image above is stored again as the Active one; without this entry a
    // button that had been greyed out would have no colour to return to.
    custom->StatesColor().AddEntry(framework::CustomButton::States::Active, color);
    custom->StatesColor().AddEntry(framework::CustomButton::States::DeActive, {0.4f, 0.4f, 0.45f, 1});
    custom->SetCaption(Localized(go, key, fontSize));
    return custom;
}

// The x position is 1080 / 2 - 24 - 150 = 366, so a button 300 wide ends at 516, 24 units inside
// the column's edge at 540.
battle::TurnsUI* Turns(GameObject* parent) {
    // At the right of the board's phone-wide column, beside the player's half in a wide window too.
    auto* go = Rect("Turns", parent, {0.5f, 0.5f}, {BACKGROUND_SIZE.x / 2 - 24 - 150, -360}, {300, 120});
    auto* turns = go->AddComponent<battle::TurnsUI>();
    auto* endTurn = MakeButton<battle::TurnButton>("EndTurn", go, {0.5f, 0.5f}, {0, 0}, {300, 120},
                                                   {0.2f, 0.62f, 0.32f, 1}, "END_TURN", 40);
    auto* enemyTurn = MakeButton<battle::TurnButton>("EnemyTurn", go, {0.5f, 0.5f}, {0, 0}, {300, 120},
                                                     {0.45f, 0.18f, 0.22f, 1}, "ENEMY_TURN", 36);
    // Both buttons have the same place and size, so they are meant to be seen one at a time; the
    // views are keyed by whose turn it is.
    turns->TurnsButtons().AddView(battle::TurnsUI::Turns::EndTurn, endTurn);
    turns->TurnsButtons().AddView(battle::TurnsUI::Turns::EnemyTurn, enemyTurn);
    // The enemy's caption is left showing, so the player has no button to end a turn with until
    // TurnsUI brings it up.
    endTurn->Hide();
    auto* time = Rect("TimeLeft", go, {0.5f, 0}, {0, -50}, {300, 44});
    turns->SetTxtTimeLeft(Label(time, 30, GOLD));
    return turns;
}

battle::TurnsVisualizer* TurnGlow(GameObject* parent, Animator* animator) {
    struct Side {
        Teams team;
        Vector2 anchor;
        Color color;
    } sides[] = {{Teams::Team_1, {0.5f, 0}, PLAYER}, {Teams::Team_2, {0.5f, 1}, ENEMY}};
    // On an object of its own after the glows: it colours them when it is created, after their managers.
    // Each glow is light rising from its side's edge of the screen across the whole width, fading out
    // towards the middle (the top one is the same picture turned over).
    constexpr float GLOW_HEIGHT = 220;
    // Holds the colour managers until the visualizer exists, since that object has to be created
    // after all the glows.
    std::vector<std::pair<Side, framework::ImageColorManager*>> glows;
    for (const Side& side : sides) {
        const bool top = side.anchor.y > 0.5f;
        auto* glow = Box(engine::Enum<Teams>::Name(side.team) + "Glow", parent, side.anchor,
                         {0, (top ? -0.5f : 0.5f) * GLOW_HEIGHT}, {0, GLOW_HEIGHT},
                         {side.color.r, side.color.g, side.color.b, 0});
        glow->SetSprite(Sprite::Load("Sprites/UI/TurnGlow"));
        // The zero width given to Box becomes the full width of the screen once the anchors span
        // from 0 to 1.
        RT(glow->gameObject())->SetAnchors({0, side.anchor.y}, {1, side.anchor.y});
        // A centred pivot fits the offset of half the height: a glow 220 high whose centre is 110
        // from the edge just touches that edge. It also lets the top glow turn by 180 degrees
        // without leaving its place.
        RT(glow->gameObject())->SetPivot({0.5f, 0.5f});
        if (top) RT(glow->gameObject())->SetLocalRotation(180);
        auto* colors = glow->gameObject()->AddComponent<framework::ImageColorManager>();
        colors->SetImage(glow);
        glows.emplace_back(side, colors);
    }
    // Each team's glow was created fully transparent; the colour registered below has the same hue
    // with an alpha of 0.75.
    auto* visualizer = GameObject::Create("TurnsVisualizer", parent)->AddComponent<battle::TurnsVisualizer>();
    for (const auto& [side, colors] : glows)
        visualizer->SetTeam(side.team, {side.color.r, side.color.g, side.color.b, 0.75f}, colors);
    visualizer->SetTimeChanging(0.5f);
    visualizer->SetAnimator(animator);
    return visualizer;
}

// Puts one hidden panel per warning type at the same spot and a matching warning component on the
// shared parent. To add a type, add an entry with its text key; a type that needs behaviour of its
// own also needs a branch where the component is chosen.
battle::WarningsUI* Warnings(GameObject* parent) {
    auto* go = Rect("Warnings", parent, {0.5f, 0.5f}, {0, 120}, {900, 110});
    auto* warnings = go->AddComponent<battle::WarningsUI>();
    using Type = battle::WarningsUI::Type;
    struct Entry {
        Type type;
        // Used twice: as the key in the text table and as the name of the panel's object.
        const char* key;
    } entries[] = {{Type::NoTarget, "WARNING_NO_TARGET"},
                   {Type::SpellIsReloading, "WARNING_SPELL_IS_RELOADING"},
                   {Type::CanNotCastSpellWhileSilenced, "WARNING_SILENCED"},
                   {Type::CanNotUsePassiveSpell, "WARNING_PASSIVE_SPELL"},
                   {Type::CanNotUseSpellNotEnoughMana, "WARNING_NOT_ENOUGH_MANA"},
                   {Type::NotEnoughElixir, "WARNING_NOT_ENOUGH_ELIXIR"},
                   {Type::CanNotEndTurnWithoutCardsInBattle, "WARNING_NO_CARDS_IN_BATTLE"}};
    for (const Entry& e : entries) {
        auto* panelGo = Rect(e.key, go, {0.5f, 0.5f}, {0, 0}, {900, 110});
        panelGo->AddComponent<Image>()->SetColor({0.5f, 0.1f, 0.12f, 0.92f});
        Localized(panelGo, e.key, 40);
        auto* panel = panelGo->AddComponent<framework::Panel>();
        // The panels lie on top of each other, so each has to start hidden.
        panel->Hide();
        // Two types get a class of their own and the remaining ones share BaseWarning; they are
        // told apart by the type under which AddWarning stores them.
        battle::BaseWarning* warning = e.type == Type::NoTarget ? go->AddComponent<battle::NoTargetWarning>()
                                       : e.type == Type::SpellIsReloading
                                           ? static_cast<battle::BaseWarning*>(go->AddComponent<battle::SpellIsReloadingWarning>())
                                           : go->AddComponent<battle::BaseWarning>();
        warning->SetPanel(panel);
        warnings->AddWarning(e.type, warning);
    }
    return warnings;
}

// Lays out one player's card for the opening: avatar on the left, name above the rating, rank icon
// on the right. The rating ends at 230 + 440 = 670 and the rank starts at 820 - 30 - 90 = 700, so
// the two do not touch.
battle::LevelItemTeam* Plate(GameObject* parent, const std::string& name, Vector2 position, Color color) {
    auto* go = Rect(name, parent, {0.5f, 0.5f}, position, {820, 220});
    // The team colour is darkened to 35% so that white text reads well on it; the rim below keeps
    // the full hue at half opacity.
    go->AddComponent<Image>()->SetColor({color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, 0.95f});
    Stretched("Rim", go, {color.r, color.g, color.b, 0.5f}, 6);
    auto* ico = Box("Ico", go, {0, 0.5f}, {30, 0}, {170, 170}, Color::White());
    ico->SetPreserveAspect(true);
    auto* nameText = Label(Rect("Name", go, {0, 1}, {230, -30}, {560, 80}), 54, Color::White(), TextAnchor::MiddleLeft);
    auto* rank = Box("Rank", go, {1, 0}, {-30, 26}, {90, 90}, Color::White());
    rank->SetPreserveAspect(true);
    auto* mmr = Label(Rect("MMR", go, {0, 0}, {230, 30}, {440, 70}), 40, Color::White(), TextAnchor::MiddleLeft);
    // Rich text makes markup in the rating line take effect instead of being shown as characters.
    mmr->SetSupportRichText(true);
    auto* item = go->AddComponent<battle::LevelItemTeam>();
    item->Configure(ico, nameText, rank, mmr);
    return item;
}

// Shows both players' plates before the first turn, the opponent above and the player below, as on
// the board. The plates are children of the animated object, so the scale curve of the Start state
// shrinks the shade and the plates together.
battle::VisualStartLevel* Opening(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("VisualStartLevel", parent);
    RT(go)->Stretch();
    auto* shade = go->AddComponent<Image>();
    shade->SetColor({0, 0, 0, 0.6f});
    shade->SetRaycastTarget(false);
    auto* group = go->AddComponent<CanvasGroup>();
    // The opening covers the whole screen, so neither it nor its children may take the pointer
    // from what lies beneath.
    group->SetBlocksRaycasts(false);
    auto* enemy = Plate(go, "Team_2", {0, 300}, ENEMY);
    auto* vs = Rect("Vs", go, {0.5f, 0.5f}, {0, 0}, {300, 160});
    Label(vs, 110, GOLD)->SetText("VS");
    auto* player = Plate(go, "Team_1", {0, -300}, PLAYER);
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(ScreenController());
    auto* visual = go->AddComponent<battle::VisualStartLevel>();
    // The player's plate is passed first, although the enemy's was created first.
    visual->Configure(animator, player, enemy);
    return visual;
}

// Prepares the darkening at the end of a battle. Both colours are black and differ only in alpha,
// 0 and 0.7, so a blend between them changes the darkness and not the hue.
battle::VisualEndGame* EndVisual(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("VisualEndGame", parent);
    RT(go)->Stretch();
    auto* image = go->AddComponent<Image>();
    image->SetColor({0, 0, 0, 0});
    image->SetRaycastTarget(false);
    auto* colors = go->AddComponent<framework::ImageColorManager>();
    colors->SetImage(image);
    auto* panel = go->AddComponent<framework::Panel>();
    auto* visual = go->AddComponent<battle::VisualEndGame>();
    visual->Configure(colors, panel, {0, 0, 0, 0}, {0, 0, 0, 0.7f}, 1.2f);
    // Hidden after Configure has handed the panel over, so the visual already holds the panel it
    // will need.
    panel->Hide();
    return visual;
}

// Builds the result window and hands its parts to LevelResultUI, which fills in the caption, the
// rating and the rewards. The animator is on the full-screen root, so its scale curve opens the
// window from the middle of the screen.
battle::LevelResultUI* Result(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("Result", parent);
    RT(go)->Stretch();
    auto* body = Box("Body", go, {0.5f, 0.5f}, {0, 0}, {900, 1100}, PANEL, true);
    Stretched("Rim", body->gameObject(), {1, 0.85f, 0.5f, 0.25f}, 8);
    // The two gradients are 450 wide each and together cover the body's 900. They are white here
    // so that a colour set later shows unmixed.
    auto* left = Box("GradientLeft", body->gameObject(), {0, 1}, {0, 0}, {450, 260}, Color::White());
    auto* right = Box("GradientRight", body->gameObject(), {1, 1}, {0, 0}, {450, 260}, Color::White());
    auto* caption = Label(Rect("Caption", body->gameObject(), {0.5f, 1}, {0, -60}, {860, 150}), 110);
    auto* mmr = Label(Rect("MMR", body->gameObject(), {0.5f, 1}, {0, -280}, {860, 80}), 50);
    mmr->SetSupportRichText(true);
    auto* rows = Rect("Rewards", body->gameObject(), {0.5f, 1}, {0, -400}, {820, 440});
    auto* layout = rows->AddComponent<VerticalLayoutGroup>();
    // Three reward rows of 110 take 3 x 110 + 2 x 16 = 362 of the 440 units set aside for them; a
    // fourth would need 488.
    layout->SetSpacing(16);
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    auto* ok = MakeButton<framework::CustomButton>("OK", body->gameObject(), {0.5f, 0}, {0, 60}, {420, 130},
                                                   {0.2f, 0.62f, 0.32f, 1}, "OK", 56);
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(ShowHideController());
    auto* result = go->AddComponent<battle::LevelResultUI>();
    result->SetAnimator(animator);
    result->SetButtonOK(ok);
    result->SetGradients(left, right);
    result->SetTxtResultWinLoose(caption);
    result->SetTxtMMR(mmr);
    // Each end of a level has its colour and a text key, not finished text, so the caption can
    // follow the current language.
    result->SetData(battle::LevelEnds::Victory, {GOLD, "VICTORY"});
    result->SetData(battle::LevelEnds::Defeat, {{0.9f, 0.3f, 0.3f, 1}, "DEFEAT"});
    // The rows are made from a template looked up by name, so REWARD_ROW must have been registered
    // before the first result is shown.
    result->Rewards().Configure(rows->transform(), BattleLevelScenes::REWARD_ROW);
    return result;
}

// The builder behind the REWARD_ROW template: an icon, a text and a warning mark, handed to
// ItemLevelReward.
GameObject* BuildRewardRow(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("RewardRow", parent);
    RT(go)->SetSizeDelta({800, 110});
    go->AddComponent<Image>()->SetColor({0, 0, 0, 0.35f});
    auto* ico = Box("Ico", go, {0, 0.5f}, {20, 0}, {90, 90}, Color::White());
    ico->SetPreserveAspect(true);
    auto* text = Label(Rect("Txt", go, {0, 0.5f}, {140, 0}, {640, 100}), 52, Color::White(), TextAnchor::MiddleLeft);
    auto* warningGo = Rect("Warning", go, {1, 0.5f}, {-20, 0}, {60, 60});
    warningGo->AddComponent<Image>()->SetColor({0.95f, 0.3f, 0.2f, 1});
    Label(warningGo, 40)->SetText("!");
    auto* warning = warningGo->AddComponent<framework::Panel>();
    // A row starts without its mark; it is there to be shown for a reward that calls for it.
    warning->Hide();
    auto* row = go->AddComponent<battle::ItemLevelReward>();
    row->Configure(ico, text);
    row->SetWarning(warning);
    return go;
}

// Unlike the opening's shade, this one keeps its pointer flag as created, so the modal stands
// between the player and the battle while it is open.
framework::BaseModal* NoInternet(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("ModalNoInternet", parent);
    RT(go)->Stretch();
    auto* shade = go->AddComponent<Image>();
    shade->SetColor({0, 0, 0, 0.7f});
    auto* dialog = Box("Dialog", go, {0.5f, 0.5f}, {0, 0}, {860, 420}, PANEL, true);
    Localized(dialog->gameObject(), "NO_INTERNET", 50);
    auto* modal = go->AddComponent<framework::BaseModal>();
    modal->Hide();
    return modal;
}

// What BuildBattle still needs once the screen is built: the level takes the UI, and the turns
// display waits for the player's turn handler, which is created later.
struct Screen {
    battle::LevelUI* levelUI = nullptr;
    battle::TurnsUI* turns = nullptr;
};

// Creates the parts from back to front: the glow, the bars, the turn buttons, the warnings, the
// opening, the end visual, the result and at last the no-internet modal. A part moved within this
// order may cover, or be covered by, its neighbours.
Screen BuildScreen(Canvas* boardCanvas, battle::EffectLinkToTargetUI* link) {
    auto* canvas = ScreenCanvas("LevelUI");
    GameObject* root = canvas->gameObject();
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(ScreenController());
    auto* glow = TurnGlow(root, animator);

    // The two bars span the window's width.
    auto* top = Rect("Top", root, {0.5f, 1}, {0, 0}, {0, BAR_HEIGHT});
    RT(top)->SetAnchors({0, 1}, {1, 1});
    top->AddComponent<Image>()->SetColor({0, 0, 0, 0.45f});
    auto* bottom = Rect("Bottom", root, {0.5f, 0}, {0, 0}, {0, BAR_HEIGHT});
    RT(bottom)->SetAnchors({0, 0}, {1, 0});
    bottom->AddComponent<Image>()->SetColor({0, 0, 0, 0.45f});

    Screen s;
    s.levelUI = root->AddComponent<battle::LevelUI>();
    // This is the board's world-space canvas, not the screen canvas the component sits on.
    s.levelUI->SetCanvas(boardCanvas);
    s.levelUI->SetEffectLinkToTarget(link);
    s.levelUI->SetTurnsVisualizer(glow);
    // Each elixir bar in the middle of its side's bar (the bottle beside it on the left).
    s.levelUI->SetElixirBar(Teams::Team_2, ElixirBar(top, {0.5f, 0.5f}, {20, 0}));
    // The shift of 20 evens out the bottle: the bar spans -240 to 280 and the bottle begins 40
    // further left, at -280, so the pair is centred.
    s.levelUI->SetElixirBar(Teams::Team_1, ElixirBar(bottom, {0.5f, 0.5f}, {20, 0}));
    s.turns = Turns(root);
    s.levelUI->SetWarnings(Warnings(root));
    s.levelUI->SetVisualStartLevel(Opening(root));
    s.levelUI->SetVisualEndGame(EndVisual(root));
    s.levelUI->SetResult(Result(root));
    s.levelUI->SetModalNoInternet(NoInternet(root));
    return s;
}

// ---- the scene

// The balance and learning hooks of the battle against the computer, as the designer set them (off as
// shipped); without their data set the battle goes on without them.
void AddDeveloperHooks(GameObject* logic, battle::LevelController* level) {
    auto* hooks = GameObject::Create("DeveloperHooks", logic);
    auto* balance = hooks->AddComponent<ai::LevelBalanceHandler>();
    auto* learning = hooks->AddComponent<ai::LevelNNHandler>();
    // Both hooks get the level before the settings are read, so they are wired up even when
    // reading fails.
    balance->SetLevelController(level);
    learning->SetLevelController(level);
    try {
        // Reading the data set may throw. The flags below are then left at the hooks' own
        // defaults, the error is logged and the rest of the battle is still built.
        const auto& tools = data::BattleToolsConfig::Instance();
        balance->SetIsTest(tools.levelBalanceHandler._isTest);
        learning->SetIsLearn(tools.levelNNHandler._isLearn);
        learning->SetWeightsFile(tools.levelNNHandler.weightsFile);
    } catch (const std::exception& e) {
        Log::Error(std::string("The battle's developer hooks stay off: ") + e.what());
    }
}

// Builds a whole battle from a controller type and the set-up type that starts it; TSetUp must
// accept a TLevel in SetLevelController. The board and the screen come first because the logic
// objects are given their parts, then the level is wired and last the set-up and the timer are
// added.
template <class TLevel, class TSetUp>
void BuildBattle() {
    // Lives until the function returns, so the creation and the wiring of every object below
    // happen inside one build scope.
    World::BuildScope build;
    const Board board = BuildBoard();
    const Screen screen = BuildScreen(board.canvas, board.link);

    auto* logic = GameObject::Create("Battle");
    logic->AddComponent<framework::TouchHandler>();
    auto* dragger = GameObject::Create("CardDragger", logic)->AddComponent<battle::CardDragger>();
    auto* factory = GameObject::Create("CardsFactory", logic)->AddComponent<battle::CardsFactory>();
    // The factory gets template names, not objects, so the card templates must be registered by
    // the time it makes a card.
    factory->SetCardTemplates(CardTemplates::HERO_CARD, CardTemplates::SPELL_CARD);
    factory->SetPlaceHolder(board.root);
    // The player's handler is the UI variant, which the turn buttons are bound to; the opponent
    // gets the plain one, as nobody presses a button for it.
    auto* playerTurn = GameObject::Create("PlayerTurn", logic)->AddComponent<battle::PlayerTurnHandlerUI>();
    screen.turns->Bind(playerTurn);
    auto* enemyTurn = GameObject::Create("EnemyTurn", logic)->AddComponent<battle::PlayerTurnHandler>();

    auto* level = GameObject::Create("LevelController", logic)->AddComponent<TLevel>();
    level->SetCardsFactory(factory);
    level->SetBattleCardsManager(board.area);
    level->SetCardDragger(dragger);
    level->SetHands(board.hands[0], board.hands[1]);
    level->SetTurnHandlers(playerTurn, enemyTurn);
    level->SetLevelUI(screen.levelUI);
    // The comparison is for the exact type, so the tutorial's controller gets no hooks even if it
    // derives from LevelController.
    if constexpr (std::is_same_v<TLevel, battle::LevelController>) AddDeveloperHooks(logic, level);
    // The set-up initialises the level when it is created, before the turn timer listens to the turns.
    GameObject::Create("LevelSetUp", logic)->AddComponent<TSetUp>()->SetLevelController(level);
    auto* timer = GameObject::Create("TimerAutoEndTurn", logic)->AddComponent<battle::TimerAutoEndTurn>();
    // The timer sees the level only through its turns interface, so it works with either
    // controller.
    timer->SetLevelController(Ref<battle::ITurnsLevelController>(level));
}

// The most tiers a card of the catalogue has.
int TopTierOfCatalogue() {
    // Starting from 1 gives an empty catalogue one tier; cards with 3, 5 and 4 give 5.
    int top = 1;
    for (const data::IBaseCardData* card : data::CardsTypesHelper::GetAllCards()) top = std::max(top, card->GetUpdradesCount());
    return top;
}

// Two computer teams on the board, each through a plain turn switch; no screen over it.
void BuildTwoAIBattle() {
    // The same kind of build scope as in BuildBattle, again around the whole function.
    World::BuildScope build;
    const Board board = BuildBoard();
    auto* logic = GameObject::Create("Battle");
    auto* factory = GameObject::Create("CardsFactory", logic)->AddComponent<battle::CardsFactory>();
    factory->SetCardTemplates(CardTemplates::HERO_CARD, CardTemplates::SPELL_CARD);
    factory->SetPlaceHolder(board.root);
    auto* team1Turn = GameObject::Create("Team1Turn", logic)->AddComponent<battle::PlayerTurnHandler>();
    auto* team2Turn = GameObject::Create("Team2Turn", logic)->AddComponent<battle::PlayerTurnHandler>();
    auto* level = GameObject::Create("LevelController", logic)->AddComponent<ai::TwoAILevelController>();
    level->SetCardsFactory(factory);
    level->SetBattleCardsManager(board.area);
    level->SetHands(board.hands[0], board.hands[1]);
    level->SetTurnHandlers(team1Turn, team2Turn);
    // The canvas is set on the level directly, because this battle has no LevelUI to carry it.
    level->SetCanvas(board.canvas);

    // Read while the scene is being built, so changes to the design count only for scenes opened
    // afterwards.
    const TwoAIDesign& design = BattleLevelScenes::twoAIDesign;
    auto* run = GameObject::Create("TwoAIBattleLevel", logic)->AddComponent<ai::TwoAIBattleLevel>();
    run->SetLevelController(level);
    run->SetHeroCardsCount(design.heroCardsCount);
    run->SetSpellCardsCount(design.spellCardsCount);
    run->SetBattlesPerTier(design.battlesPerTier);
    run->SetLogEvery(design.logEvery);
    run->SetTiersGetterType(design.tiersGetterType);
    // Stands between the choice of the getter's type and the first use of TiersGetter(), whose
    // class the casts below tell apart. Keep that order when adding settings.
    run->OnBeforeSerialize();
    // Only the getter that matches the design's type is filled. A getter of another class, or
    // none, fails both casts and is left as it is.
    if (auto* range = dynamic_cast<ai::RangeValuesGetter*>(run->TiersGetter())) {
        framework::NumberRange<int> tiers = design.tiersRange;
        // A maximum of 0 or less stands for the highest tier there is: a range of 1 to 0 becomes 1
        // to 5 when the best card has 5 tiers. The range is a copy, so the design itself keeps its
        // open end.
        if (tiers.max <= 0) tiers.max = TopTierOfCatalogue();
        range->SetRange(tiers);
    } else if (auto* array = dynamic_cast<ai::ArrayValuesGetter*>(run->TiersGetter())) {
        array->SetArray(design.tiersArray);
    }
}

}  // namespace

// Hands the world the builders under their names without running them; each scene is built when it
// is opened. The opponent's rules are plugged in here as well, so they are in place before the
// first battle.
void BattleLevelScenes::Register() {
    CardTemplates::Register();
    // The opponent of the battle against the computer follows the saved difficulty, its deck answering the
    // player's through the difficulty's rule.
    ai::ComputerOpponent::Plug(std::make_shared<ai::PlayerSystemSerialize>(ai::PlayerSystems::ByComplexityAI),
                               std::make_shared<ai::CardsSelectionSerialize>(ai::CardsSelections::ByOpponentsCardsComplexity));
    // The same name that Result gives to its list of rewards.
    World::RegisterTemplate(REWARD_ROW, BuildRewardRow);
    // The ordinary and the tutorial battle differ only in the two types given here, so a change in
    // BuildBattle affects both.
    World::RegisterScene(AI, BuildBattle<battle::LevelController, battle::AIBattleLevel>);
    World::RegisterScene(TUTORIAL, BuildBattle<battle::TutorialLevelController, battle::TutorialAIBattleLevel>);
    World::RegisterScene(TWO_AI, BuildTwoAIBattle);
}

}  // namespace scenes
