#pragma once
// One chest slot widget of the lobby's slot bar: it shows saved slot Id through its machine of looks and
// passes the unlock and Open presses on with itself, so that the lobby knows which slot was meant.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/ui/CustomButton.h"
#include "lobby/chests/StationBehaviour.h"
#include "progress/sections/SlotBoxUnlocking.h"

namespace lobby::SlotsBoxUnlocking {

class ItemSlotBoxUnlocking : public engine::Behaviour {
public:
    // The unlock button of the unlocking look, and the Open button of the unlocked look, were pressed.
    engine::EventView<ItemSlotBoxUnlocking*> OnClickUnlock() {
        return engine::EventView<ItemSlotBoxUnlocking*>(onClickUnlock);
    }
    engine::EventView<ItemSlotBoxUnlocking*> OnClickOpen() {
        return engine::EventView<ItemSlotBoxUnlocking*>(onClickOpen);
    }

    // The id of the saved slot shown; -1 until Init.
    int Id() const { return _id; }

    // Relays the machine's presses, starts the machine on the slot, then takes the slot's id.
    void Init(progress::SlotBoxUnlocking& slot);
    // The bar's relays, handed to the current look.
    void OnStartUnlockingSlot(progress::SlotBoxUnlocking& slot) {
        _stationBehaviour->OnStartUnlockingSlot(slot);
    }
    void OnExtractedChest(progress::SlotBoxUnlocking& slot, int chestId) {
        _stationBehaviour->OnExtractedChest(slot, chestId);
    }

    // The player's presses on the buttons of the looks (start, unlock, Open); a button whose look is not
    // shown cannot be pressed, and nothing happens.
    void ClickStart() { Press<WaitToUnlockingSlotState>(&WaitToUnlockingSlotState::ClickStart); }
    void ClickUnlock() { Press<UnlockingBoxState>(&UnlockingBoxState::ClickUnlock); }
    void ClickOpen() { Press<UnlockedBoxState>(&UnlockedBoxState::ClickOpen); }

    StationBehaviour* Station() const { return _stationBehaviour.TryGet(); }
    // The start button of the waiting look and the Open button of the unlocked look (the chest lesson
    // points at them).
    framework::CustomButton* ButtonStart() const { return _stationBehaviour->ButtonStart(); }
    framework::CustomButton* ButtonOpen() const { return _stationBehaviour->ButtonOpen(); }

    // Designer wiring.
    void SetStationBehaviour(StationBehaviour* station) { _stationBehaviour = station; }

private:
    template <class TState>
    void Press(void (TState::*click)()) {
        if (auto* state = _stationBehaviour->GetState<TState>()) (state->*click)();
    }

    engine::Event<ItemSlotBoxUnlocking*> onClickUnlock;
    engine::Event<ItemSlotBoxUnlocking*> onClickOpen;
    int _id = progress::SlotBoxUnlocking::UNDEFINED_ID;
    engine::Ref<StationBehaviour> _stationBehaviour;
    engine::ScopedSubscription _unlockSubscription;
    engine::ScopedSubscription _openSubscription;
};

}  // namespace lobby::SlotsBoxUnlocking
