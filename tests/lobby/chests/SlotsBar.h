#pragma once
// The lobby's chest slot bar as the scene builds it: four widgets, each with its machine and its five looks
// (the chest's icon, the time texts, the price, the start, unlock and Open buttons), under one bar. Looks are read back by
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
            locked->Configure({Ico(locked), LobbyWidgetsFixture::MakeCaption(locked->gameObject())});
            auto* wait = Look<WaitToUnlockingSlotState>("WaitToUnlocking", go);
            wait->Configure({LobbyWidgetsFixture::MakeCustomButton("Start", wait->gameObject()),
                             LobbyWidgetsFixture::MakeCustomButton("Body", wait->gameObject()), Ico(wait),
                             LobbyWidgetsFixture::MakeCaption(wait->gameObject())});
            auto* unlocking = Look<UnlockingBoxState>("Unlocking", go);
            unlocking->Configure({Ico(unlocking), LobbyWidgetsFixture::MakeCaption(unlocking->gameObject()),
                                  LobbyWidgetsFixture::MakeIcoValue("Price", unlocking->gameObject()),
                                  LobbyWidgetsFixture::Make<engine::Button>("Unlock", unlocking->gameObject())});
            auto* unlocked = Look<UnlockedBoxState>("Unlocked", go);
            unlocked->Configure(
                {Ico(unlocked), LobbyWidgetsFixture::MakeCustomButton("Open", unlocked->gameObject())});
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
    // What the current look of widget i shows: its chest's icon, its time text, and the price of unlocking
    // at once ("Silver 3s 6 Crystals"); an empty look shows nothing.
    std::string ShownOf(int i) const {
        using namespace lobby::SlotsBoxUnlocking;
        auto* current = Slot(i)->Station()->CurrentState();
        std::string out;
        auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
        if (auto* ico = current->gameObject()->transform()->Find("ChestIco"))
            add(LobbyWidgetsFixture::SpriteName(ico->gameObject()->GetComponent<engine::Image>()));
        if (auto* look = dynamic_cast<LockedState*>(current)) add(look->UnlockingTime()->text());
        if (auto* look = dynamic_cast<WaitToUnlockingSlotState*>(current)) add(look->UnlockingTime()->text());
        if (auto* look = dynamic_cast<UnlockingBoxState*>(current))
            add(look->TimeLeft()->text() + " " + LobbyWidgetsFixture::IcoValueText(look->Price()));
        return out;
    }

    Bar* bar = nullptr;

private:
    template <class T>
    static T* Look(const std::string& name, engine::GameObject* parent) {
        return LobbyWidgetsFixture::Make<T>(name, parent);
    }
    static engine::Image* Ico(engine::Behaviour* look) {
        return LobbyWidgetsFixture::Make<engine::Image>("ChestIco", look->gameObject());
    }
};

}  // namespace lobbytest
