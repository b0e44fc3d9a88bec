// The lobby's two full-screen reward views: the chest unboxing (the opened chest with the counter of rewards
// left, the summary strip of small reward icons and Take) and, over it, the reveal of one reward (a framed
// picture with its glare, the caption and "+" with the quantity, in the colours of its place).
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "lobby/rewards/ItemMinRewardUnboxing.h"
#include "lobby/rewards/RewardVisualizer.h"
#include "lobby/rewards/UnboxingMinRewardsVisualizer.h"
#include "lobby/rewards/UnboxingVisualizer.h"
#include "scenes/lobby/LobbyBuild.h"
#include "scenes/lobby/LobbyKit.h"

namespace scenes::lobbyscene {

using namespace engine;
using namespace lobbykit;

namespace {

// Five icons and their gaps fit the summary strip's width.
constexpr Vector2 MINI_REWARD_SIZE{188, 240};
constexpr float MINI_REWARD_SPACING = 18;
constexpr float SUMMARY_WIDTH = 1040;
constexpr Color MINI_BORDER{0.42f, 0.46f, 0.7f, 1};  // a reward that has no colours of its own
constexpr Color SCREEN_SHADE{0.02f, 0.02f, 0.06f, 0.9f};

// The reveal's moves: popping up on "Show", gone on "Hide".
std::shared_ptr<AnimatorController> RevealController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger(lobby::RewardVisualizer::TRIGGER_SHOW).AddTrigger(lobby::RewardVisualizer::TRIGGER_HIDE);
        c->AddState("Hidden", 0.01f).Scale(AnimationCurve::Linear(0, 0, 0.01f, 0));
        c->AddState(lobby::RewardVisualizer::STATE_SHOW, 0.3f).Scale(AnimationCurve::Linear(0, 0.5f, 0.3f, 1));
        c->SetDefaultState("Hidden");
        // Hide is looked at first: the next reward takes the last one back and shows itself in the same
        // frame, and the pop-up must come after the going, not be undone by it a frame later.
        c->AddAnyStateTransition("Hidden").WhenTrigger(lobby::RewardVisualizer::TRIGGER_HIDE);
        c->AddAnyStateTransition(lobby::RewardVisualizer::STATE_SHOW).WhenTrigger(lobby::RewardVisualizer::TRIGGER_SHOW);
        return c;
    }();
    return controller;
}

// A full-screen tap zone: a shade that takes every press.
Button* TapZone(GameObject* parent) {
    auto* zone = Stretch("TapZone", parent);
    zone->AddComponent<Image>()->SetColor(SCREEN_SHADE);
    return zone->AddComponent<Button>();
}

// An icon of the summary: the picture on a coloured border, "+" and the quantity below.
GameObject* BuildMiniReward(GameObject* parent) {
    auto* go = Node("MiniReward", parent, {0.5f, 0.5f}, {0, 0}, MINI_REWARD_SIZE);
    auto* frame = Node("Frame", go, {0.5f, 1}, {0, 0}, {MINI_REWARD_SIZE.x, MINI_REWARD_SIZE.x});
    auto* border = Fill("Border", frame, MINI_BORDER);
    Rounded("Face", frame, PANEL, 16, 8);
    auto* ico = Icon("Ico", frame, {0.5f, 0.5f}, {0, 0}, {140, 140}, "Sprites/Icons/Resources/Coins");
    auto* value = LabelAt("Value", go, {0.5f, 0}, {0, 0}, {MINI_REWARD_SIZE.x, 50}, SMALL, GOLD);
    auto* item = go->AddComponent<lobby::ItemMinRewardUnboxing>();
    item->Configure(ico, value);
    item->SetBorder(border);
    return go;
}

lobby::UnboxingVisualizer* BuildUnboxing(GameObject* layer) {
    auto* root = Stretch("UnboxingVisualizer", layer);
    lobby::UnboxingVisualizer::Parts parts;
    parts.btnTapZone = TapZone(root);
    // The chest and its counter lie on the tap zone, so that a tap on them reveals too.
    auto* zone = Stretch("Body", parts.btnTapZone->gameObject());
    parts.pointCenter = Node("PointCenter", zone, {0.5f, 0.5f}, {0, 180}, {10, 10})->transform();
    parts.pointTop = Node("PointTop", zone, {0.5f, 1}, {0, -330}, {10, 10})->transform();
    parts.icoUnboxedChest = Icon("UnboxedChest", zone, {0.5f, 0.5f}, {0, 180}, {440, 440}, "Sprites/Icons/Chests/Golden");

    // The counter under the chest.
    auto* left = Plate("LeftRewards", zone, {0.5f, 0.5f}, {0, -170}, {420, 190});
    Localize(LabelAt("Caption", left, {0.5f, 1}, {0, -14}, {400, 60}, SMALL, MUTED), "REWARDS_LEFT");
    parts.txtLeft = LabelAt("Left", left, {0.5f, 0}, {0, 14}, {400, 110}, TITLE + 30, GOLD);
    parts.pnlLeftRewards = PanelOf(left, true);

    // The summary strip, under the chest once it has moved up.
    auto* summary = Node("MinRewards", zone, {0.5f, 0.5f}, {0, -20}, {SUMMARY_WIDTH, MINI_REWARD_SIZE.y});
    auto* items = Stretch("Items", summary);
    auto* row = items->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(MINI_REWARD_SPACING);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    auto* strip = summary->AddComponent<lobby::UnboxingMinRewardsVisualizer>();
    strip->Configure(items->transform(), MINI_REWARD_UNBOXING);
    parts.minRewardsVisualizer = strip;

    parts.btnTake = TextButton("Take", root, {0.5f, 0.5f}, {0, -300}, {460, 140}, GREEN, "TAKE", HEADING);
    auto* unboxing = root->AddComponent<lobby::UnboxingVisualizer>();
    unboxing->Configure(parts);
    return unboxing;
}

lobby::RewardVisualizer* BuildReveal(GameObject* layer) {
    using Places = lobby::RewardVisualizer::Places;
    auto* root = Stretch("RewardVisualizer", layer);
    lobby::RewardVisualizer::Parts parts;
    parts.btnTapZone = TapZone(root);
    auto* body = Node("Body", parts.btnTapZone->gameObject(), {0.5f, 0.5f}, {0, 80}, {640, 900});
    parts.animator = body->AddComponent<Animator>();
    parts.animator->SetController(RevealController());
    auto* frame = Node("Frame", body, {0.5f, 1}, {0, 0}, {600, 600});
    parts.imgCardBorder = Fill("Border", frame, GOLD);
    Rounded("Face", frame, WELL, 24, 14);
    parts.image = Icon("Image", frame, {0.5f, 0.5f}, {0, 0}, {500, 500}, "Sprites/Icons/Resources/Coins");
    parts.txtCaption = LabelAt("Caption", body, {0.5f, 1}, {0, -620}, {640, 110}, TITLE);
    parts.txtCaption->SetOutline(INK, 3);
    parts.txtQuantity = LabelAt("Quantity", body, {0.5f, 1}, {0, -740}, {640, 140}, TITLE + 40);
    parts.txtQuantity->SetOutline(INK, 4);
    auto* reveal = root->AddComponent<lobby::RewardVisualizer>();
    reveal->Configure(parts);
    // Cards and chests on gold, coins in warm gold, every other resource in cool blue.
    reveal->Datas().AddEntry(Places::Card, {GOLD, IVORY, GOLD_DARK, IVORY, GOLD_DARK});
    reveal->Datas().AddEntry(Places::Coins, {{1, 0.76f, 0.2f, 1}, GOLD, {0.4f, 0.24f, 0.02f, 1}, IVORY, GOLD_DARK});
    reveal->Datas().AddEntry(Places::Crystals, {{0.4f, 0.7f, 1, 1}, {0.7f, 0.88f, 1, 1}, {0.06f, 0.18f, 0.42f, 1},
                                                IVORY, {0.1f, 0.3f, 0.62f, 1}});
    return reveal;
}

static_assert(5 * MINI_REWARD_SIZE.x + 4 * MINI_REWARD_SPACING <= SUMMARY_WIDTH);

}  // namespace

void RegisterRewardTemplates() { World::RegisterTemplate(MINI_REWARD_UNBOXING, BuildMiniReward); }

void BuildRewardViews(GameObject* layer, lobby::LobbyUI& ui) {
    // The unboxing under the reveal it opens for each reward.
    auto* unboxing = BuildUnboxing(layer);
    unboxing->Hide();
    ui.SetUnboxingVisualizer(unboxing);
    auto* reveal = BuildReveal(layer);
    reveal->Hide();
    ui.SetRewardVisualizer(reveal);
}

}  // namespace scenes::lobbyscene
