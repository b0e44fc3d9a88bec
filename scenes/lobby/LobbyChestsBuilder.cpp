// The lobby's chest screens: the bar of four chest slots with the five looks of each slot, the chest that
// flies onto its slot, the "slots are full" warning, and the dialog that unlocks a chest at once.
#include <initializer_list>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/ui/ItemIcoValueUI.h"
#include "lobby/chests/EmptySlotState.h"
#include "lobby/chests/ItemSlotBoxUnlocking.h"
#include "lobby/chests/LockedState.h"
#include "lobby/chests/SlotsBoxUnlockingUI.h"
#include "lobby/chests/StationBehaviour.h"
#include "lobby/chests/UnlockBoxModal.h"
#include "lobby/chests/UnlockedBoxState.h"
#include "lobby/chests/UnlockingBoxState.h"
#include "lobby/chests/WaitToUnlockingSlotState.h"
#include "scenes/lobby/LobbyBuild.h"
#include "scenes/lobby/LobbyKit.h"

namespace scenes::lobbyscene {

using namespace engine;
using namespace lobbykit;

namespace {

constexpr const char* CHEST_REWARD = "Lobby/ChestReward";
constexpr const char* HOURGLASS = "Sprites/Icons/Flow/Hourglass";
constexpr const char* CRYSTALS = "Sprites/Icons/Resources/Crystals";
// The look's own chest until the slot shows its kind.
constexpr const char* ANY_CHEST = "Sprites/Icons/Chests/Silver";

constexpr Vector2 SLOT_SIZE{236, 290};

// A look of a slot: a plate filling the slot, of the look's colours.
template <class TLook>
TLook* Look(const std::string& name, GameObject* slot, Color face, Color rim) {
    auto* go = Stretch(name, slot);
    Dress(go, face, rim, 22);
    return go->AddComponent<TLook>();
}

// The chest of a look, high in the slot; `size` smaller for the looks that carry a button below.
Image* ChestIco(GameObject* look, float size, float top = 12) {
    return Icon("ChestIco", look, {0.5f, 1}, {0, -top}, {size, size}, ANY_CHEST);
}

// An hourglass and a time text side by side, at `y` above the slot's lower edge.
Text* TimeRow(GameObject* look, float y, Color color) {
    auto* row = Node("Time", look, {0.5f, 0}, {0, y}, {216, 52});
    Icon("Ico", row, {0, 0.5f}, {8, 0}, {44, 44}, HOURGLASS);
    auto* text = LabelAt("Txt", row, {0, 0.5f}, {58, 0}, {150, 50}, SMALL, color, TextAnchor::MiddleLeft);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    return text;
}

// The price of unlocking at once on a button: the resource's icon and the amount, pinned at `anchor`.
framework::ItemIcoValueUI* PriceOn(framework::CustomButton* button, Vector2 anchor, Vector2 icoAt, Vector2 textAt,
                                   float icoSize, int fontSize) {
    auto* go = Stretch("Price", button->gameObject());
    auto* ico = Icon("Ico", go, anchor, icoAt, {icoSize, icoSize}, CRYSTALS);
    auto* txt = LabelAt("Value", go, anchor, textAt, {120, 70}, fontSize, Color::White(), TextAnchor::MiddleLeft);
    txt->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto* price = go->AddComponent<framework::ItemIcoValueUI>();
    price->Configure(ico, txt);
    price->Show();
    return price;
}

void EmptyLook(lobby::SlotsBoxUnlocking::EmptySlotState* empty) {
    auto* go = empty->gameObject();
    // A faint outline of a chest in the recess.
    Icon("Ghost", go, {0.5f, 0.5f}, {0, 30}, {130, 130}, ANY_CHEST)->SetColor({1, 1, 1, 0.12f});
    Localize(LabelAt("Txt", go, {0.5f, 0}, {0, 30}, {216, 80}, SMALL, MUTED), "EMPTY SLOT");
}

void LockedLook(lobby::SlotsBoxUnlocking::LockedState* locked) {
    auto* go = locked->gameObject();
    lobby::SlotsBoxUnlocking::LockedState::Parts parts;
    parts.chestIco = ChestIco(go, 150, 20);
    // Dimmed: another chest unlocks first.
    Fill("Dim", go, {0.05f, 0.06f, 0.1f, 0.45f}, 3)->SetRaycastTarget(false);
    auto* band = Node("Band", go, {0.5f, 0}, {0, 92}, {200, 50});
    Rounded("Face", band, {0.1f, 0.11f, 0.17f, 0.92f}, 20);
    Localize(Label(band, SMALL - 4, MUTED), "LOCKED");
    parts.unlockingTime = TimeRow(go, 24, MUTED);
    locked->Configure(parts);
}

void WaitLook(lobby::SlotsBoxUnlocking::WaitToUnlockingSlotState* wait) {
    auto* go = wait->gameObject();
    lobby::SlotsBoxUnlocking::WaitToUnlockingSlotState::Parts parts;
    // The chest's whole body starts the unlocking too; the start button lies over it.
    auto* bodyGo = Stretch("Body", go);
    bodyGo->AddComponent<Image>()->SetColor(Color::Clear());
    parts.btnBodyStart = bodyGo->AddComponent<framework::CustomButton>();
    parts.btnBodyStart->SetButton(bodyGo->AddComponent<Button>());
    parts.chestIco = ChestIco(go, 128);
    parts.unlockingTime = TimeRow(go, 96, IVORY);
    parts.btnStart = TextButton("Start", go, {0.5f, 0}, {0, 14}, {208, 76}, GREEN, "UNLOCK CHEST", 24);
    wait->Configure(parts);
}

void UnlockingLook(lobby::SlotsBoxUnlocking::UnlockingBoxState* unlocking) {
    auto* go = unlocking->gameObject();
    lobby::SlotsBoxUnlocking::UnlockingBoxState::Parts parts;
    parts.chestIco = ChestIco(go, 128);
    parts.txtTimeLeft = TimeRow(go, 96, GOLD);
    // The price of unlocking at once, on the unlock button.
    auto* unlock = MakeButton("Unlock", go, {0.5f, 0}, {0, 14}, {208, 76}, PURPLE);
    parts.icoValuePrice = PriceOn(unlock, {0, 0.5f}, {28, 2}, {96, 2}, 60, BODY);
    parts.btnUnlock = unlock->Button();
    unlocking->Configure(parts);
}

void UnlockedLook(lobby::SlotsBoxUnlocking::UnlockedBoxState* unlocked) {
    auto* go = unlocked->gameObject();
    lobby::SlotsBoxUnlocking::UnlockedBoxState::Parts parts;
    // A glow behind the chest that is ready.
    auto* glow = Node("Glow", go, {0.5f, 1}, {0, -14}, {176, 176});
    Rounded("Face", glow, {1, 0.86f, 0.42f, 0.28f}, 80);
    parts.chestIco = ChestIco(go, 170, 14);
    parts.btnOpen = TextButton("Open", go, {0.5f, 0}, {0, 14}, {208, 76}, GREEN, "OPEN CHEST", 24);
    unlocked->Configure(parts);
}

lobby::SlotsBoxUnlocking::ItemSlotBoxUnlocking* ChestSlot(GameObject* bar, int index, float x) {
    using namespace lobby::SlotsBoxUnlocking;
    auto* go = Node("Slot_" + std::to_string(index), bar, {0.5f, 0}, {x, 22}, SLOT_SIZE);
    auto* item = go->AddComponent<ItemSlotBoxUnlocking>();
    auto* station = go->AddComponent<StationBehaviour>();
    item->SetStationBehaviour(station);

    auto* empty = Look<EmptySlotState>("Empty", go, WELL, BAR_RIM);
    EmptyLook(empty);
    auto* locked = Look<LockedState>("Locked", go, {0.16f, 0.17f, 0.26f, 1}, GREY);
    LockedLook(locked);
    auto* wait = Look<WaitToUnlockingSlotState>("WaitToUnlocking", go, {0.14f, 0.24f, 0.45f, 1}, BLUE);
    WaitLook(wait);
    auto* unlocking = Look<UnlockingBoxState>("Unlocking", go, {0.26f, 0.16f, 0.42f, 1}, PURPLE);
    UnlockingLook(unlocking);
    auto* unlocked = Look<UnlockedBoxState>("Unlocked", go, {0.42f, 0.3f, 0.1f, 1}, GOLD);
    UnlockedLook(unlocked);
    for (framework::Panel* look : std::initializer_list<framework::Panel*>{empty, locked, wait, unlocking, unlocked})
        look->Hide();
    station->SetStates(empty, locked, wait, unlocking, unlocked);
    return item;
}

// One possible reward of the unlock dialog: its icon over its quantity.
GameObject* BuildChestReward(GameObject* parent) {
    auto* go = GameObject::CreateWith<RectTransform>("ChestReward", parent);
    RT(go)->SetSizeDelta({190, 170});
    Rounded("Rim", go, BAR_RIM, 20);
    Rounded("Well", go, INK, 18, 3);
    auto* ico = Icon("Ico", go, {0.5f, 1}, {0, -10}, {96, 96}, CRYSTALS);
    auto* value = LabelAt("Value", go, {0.5f, 0}, {0, 8}, {180, 52}, SMALL, IVORY);
    value->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto* item = go->AddComponent<framework::ItemIcoValueUI>();
    item->Configure(ico, value);
    item->Show();
    return go;
}

}  // namespace

void RegisterChestTemplates() { World::RegisterTemplate(CHEST_REWARD, BuildChestReward); }

void BuildChestSlots(GameObject* page, lobby::LobbyUI& ui, BattlePage& out) {
    auto* go = Plate("SlotsBoxUnlocking", page, {0.5f, 0}, {0, 26}, {1040, 400}, {0.1f, 0.12f, 0.22f, 1}, BAR_RIM, 28);
    Localize(LabelAt("Title", go, {0.5f, 1}, {0, -12}, {700, 56}, BODY, GOLD), "CHEST SLOTS");
    auto* bar = go->AddComponent<lobby::SlotsBoxUnlocking::SlotsBoxUnlockingUI>();
    float x = -3 * 128;
    for (int i = 0; i < 4; ++i, x += 256) bar->AddSlot(ChestSlot(go, i, x));
    ui.SetSlotsBoxUnlocking(bar);

    // Over the bar's title when a won chest found every slot busy and was thrown away.
    auto* full = Node("SlotsFull", page, {0.5f, 0}, {0, 440}, {760, 110});
    Rounded("Rim", full, {0.45f, 0.08f, 0.1f, 1}, 40);
    Rounded("Face", full, RED, 37, 3);
    Icon("Ico", full, {0, 0.5f}, {16, 0}, {70, 70}, "Sprites/Icons/Flow/Warning");
    auto* warning = LabelAt("Txt", full, {0, 0.5f}, {96, 0}, {650, 104}, SMALL - 6, Color::White());
    Localize(warning, "CHEST SLOTS FULL");
    out.slotsFullWarning = PanelOf(full, false);

    // The chest won in a battle flies from the arena onto its slot.
    auto* flight = Stretch("FlyingChest", page);
    out.flyingChestImage = Box("Chest", flight, {0.5f, 0.5f}, {0, 160}, {220, 220}, Color::White());
    out.flyingChestImage->SetPreserveAspect(true);
    out.flyingChestImage->SetRaycastTarget(false);
    out.flyingChest = PanelOf(flight, false);
}

void BuildUnlockBox(GameObject* layer, lobby::LobbyUI& ui) {
    auto d = MakeDialog<lobby::UnlockBoxModal>("UnlockBoxModal", layer, {900, 1000}, "UNLOCK CHEST");
    lobby::UnlockBoxModal::Parts parts;
    // The chest on a stage, the time left below it.
    auto* stage = Node("Stage", d.body, {0.5f, 1}, {0, -TITLE_BAND - 16}, {300, 260});
    Rounded("Glow", stage, {0.3f, 0.22f, 0.5f, 0.6f}, 110);
    parts.chestIco = Icon("ChestIco", stage, {0.5f, 0.5f}, {0, 0}, {240, 240}, ANY_CHEST);
    auto* time = Node("Time", d.body, {0.5f, 1}, {0, -TITLE_BAND - 290}, {420, 70});
    Rounded("Well", time, WELL, 30);
    Icon("Ico", time, {0, 0.5f}, {16, 0}, {54, 54}, HOURGLASS);
    parts.txtTimeLeft = LabelAt("Txt", time, {0, 0.5f}, {84, 0}, {320, 64}, BODY, GOLD, TextAnchor::MiddleLeft);

    // What the chest can hold.
    Localize(LabelAt("RewardsTitle", d.body, {0.5f, 1}, {0, -TITLE_BAND - 380}, {800, 56}, BODY, MUTED),
             "POSSIBLE REWARDS");
    auto* rewards = Node("ContainsRewards", d.body, {0.5f, 1}, {0, -TITLE_BAND - 450}, {840, 180});
    auto* layout = rewards->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(12);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    parts.containsRewards = rewards->transform();
    parts.rewardTemplate = CHEST_REWARD;

    // Unlock at once for the price.
    auto* unlock = MakeButton("BtnUnlock", d.body, {0.5f, 0}, {0, 50}, {560, 150}, PURPLE);
    Localize(LabelAt("Text", unlock->gameObject(), {0, 0.5f}, {24, 34}, {512, 60}, SMALL, Color::White()),
             "UNLOCK CHEST");
    parts.icoValuePrice = PriceOn(unlock, {0.5f, 0.5f}, {-50, -24}, {50, -24}, 70, HEADING);
    parts.btnUnlock = unlock;
    d.modal->Configure(parts);
    d.modal->Hide();
    ui.SetUnlockBoxModal(d.modal);
}

}  // namespace scenes::lobbyscene
