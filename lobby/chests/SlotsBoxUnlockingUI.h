#pragma once
// The lobby's bar of chest slots: one widget per saved slot, widget i for saved slot i. It passes the
// widgets' unlock and Open presses on (with the widget) and tells every widget when any saved slot starts
// unlocking or has its chest taken out, so that a chest locked behind another can become startable. Its
// subscriptions on the saved slots, which outlive the lobby, end with the bar.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "lobby/chests/ItemSlotBoxUnlocking.h"
#include "progress/sections/SlotBoxUnlocking.h"

namespace lobby::SlotsBoxUnlocking {

class SlotsBoxUnlockingUI : public engine::Behaviour {
public:
    // A widget's unlock button (its chest unlocks on a timer) or Open button (its chest is unlocked) was
    // pressed.
    engine::EventView<ItemSlotBoxUnlocking*> OnClickUnlock() {
        return engine::EventView<ItemSlotBoxUnlocking*>(onClickUnlock);
    }
    engine::EventView<ItemSlotBoxUnlocking*> OnClickOpen() {
        return engine::EventView<ItemSlotBoxUnlocking*>(onClickOpen);
    }

    // Designer wiring: the widgets, in the order of the saved slots.
    void AddSlot(ItemSlotBoxUnlocking* slot) { _slots.emplace_back(slot); }
    std::vector<ItemSlotBoxUnlocking*> Slots() const;

    // For each widget i in order: starts it on saved slot i, relays its presses, then listens to that
    // saved slot's start and extraction for the whole bar. A widget without a saved slot is a set-up error.
    void Init();

private:
    void OnStartUnlocking(progress::SlotBoxUnlocking& slot);
    void OnExtractedChest(int slotId, int chestId);

    engine::Event<ItemSlotBoxUnlocking*> onClickUnlock;
    engine::Event<ItemSlotBoxUnlocking*> onClickOpen;
    std::vector<engine::Ref<ItemSlotBoxUnlocking>> _slots;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace lobby::SlotsBoxUnlocking
