#pragma once
// The lobby's chest slot bar as the scene builds it: four widgets, each with its machine and its five looks
// (a caption on each, the start, unlock and Open buttons on theirs), under one bar. Looks are read back by
// name, with a check that exactly the current look's page is shown.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "lobby/chests/ItemSlotBoxUnlocking.h"
#include "lobby/chests/SlotsBoxUnlockingUI.h"
#include "lobby/chests/StationBehaviour.h"
#include "tests/lobby/chests/LobbyWidgetsFixture.h"

namespace lobbytest {

class SlotsBar {
public:
    using Bar = lobby::SlotsBoxUnlocking::SlotsBoxUnlockingUI;
    using Item = lobby::SlotsBoxUnlocking::ItemSlotBoxUnlocking;

    static constexpr int SLOTS = 4;

    // Builds the bar; Init is the caller's (the lobby frame's) business.
    SlotsBar() {
        using namespace lobby::SlotsBoxUnlocking;
        engine::World::BuildScope scope;
        auto* root = LobbyWidgetsFixture::MakeObject("SlotsBoxUnlocking");
        bar = root->AddComponent<Bar>();
        for (int i = 0; i < SLOTS; ++i) {
            auto* go = LobbyWidgetsFixture::MakeObject("Slot_" + std::to_string(i), root);
            auto* item = go->AddComponent<Item>();
            auto* station = go->AddComponent<StationBehaviour>();
            item->SetStationBehaviour(station);
            auto* empty = Look<EmptySlotState>("Empty", go);
            auto* locked = Look<LockedState>("Locked", go);
            auto* wait = Look<WaitToUnlockingSlotState>("WaitToUnlocking", go);
            wait->SetButtonStart(LobbyWidgetsFixture::MakeCustomButton("Start", wait->gameObject()));
            wait->SetButtonBodyStart(LobbyWidgetsFixture::MakeCustomButton("Body", wait->gameObject()));
            auto* unlocking = Look<UnlockingBoxState>("Unlocking", go);
            unlocking->SetButtonUnlock(
                LobbyWidgetsFixture::Make<engine::Button>("Unlock", unlocking->gameObject()));
            auto* unlocked = Look<UnlockedBoxState>("Unlocked", go);
            unlocked->SetButtonOpen(LobbyWidgetsFixture::MakeCustomButton("Open", unlocked->gameObject()));
            station->SetStates(empty, locked, wait, unlocking, unlocked);
            bar->AddSlot(item);
        }
    }

    Item* Slot(int i) const { return bar->Slots()[static_cast<std::size_t>(i)]; }
    // The current look of widget i by name ("Empty", "Locked", "WaitToUnlocking", "Unlocking", "Unlocked"),
    // "none" before Init; a look's page shown beside it fails the test.
    std::string LookOf(int i) const {
        auto* station = Slot(i)->Station();
        auto* current = station->CurrentState();
        for (const auto& child : station->gameObject()->Children()) {
            auto* look = child->GetComponent<lobby::SlotsBoxUnlocking::AbstractState>();
            if (look && look != current) {
                EXPECT_FALSE(look->IsShowed()) << child->name() << " is shown beside the current look";
            }
        }
        if (!current) return "none";
        EXPECT_TRUE(current->IsShowed()) << "the current look of slot " << i << " is hidden";
        return current->gameObject()->name();
    }
    std::vector<std::string> Looks() const {
        std::vector<std::string> out;
        for (int i = 0; i < SLOTS; ++i) out.push_back(LookOf(i));
        return out;
    }
    std::string CaptionOf(int i) const { return Slot(i)->Station()->CurrentState()->Caption()->text(); }

    Bar* bar = nullptr;

private:
    template <class T>
    static T* Look(const std::string& name, engine::GameObject* parent) {
        auto* go = LobbyWidgetsFixture::MakeObject(name, parent);
        auto* look = go->AddComponent<T>();
        look->SetCaption(LobbyWidgetsFixture::MakeCaption(go));
        return look;
    }
};

}  // namespace lobbytest
