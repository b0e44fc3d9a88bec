#pragma once
// One look of a chest slot widget, each a page of its own: empty, locked behind another unlocking chest,
// waiting to be started, unlocking, unlocked. The widget's machine (StationBehaviour) runs one of them at a
// time; every switch first stops them all, so each look hides and drops the one subscription it holds on
// the saved slot. A look keeps its slot's id, never the saved record, and finds the record at every use.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/objects/IState.h"
#include "framework/objects/IStateSwitcher.h"
#include "framework/ui/Panel.h"
#include "progress/sections/SlotBoxUnlocking.h"

namespace lobby::SlotsBoxUnlocking {

class AbstractState : public framework::Panel, public framework::IState {
public:
    // The machine that runs this look and the id of the saved slot it shows.
    void Init(framework::IStateSwitcher<AbstractState>* stateSwitcher, int slotId);

    // Shows the page.
    void Run() override { Show(); }
    // Hides the page and drops its subscription on the saved slot.
    void Stop() override;
    // Some slot of the bar, this one or another, started unlocking (relayed by the bar).
    virtual void OnStartUnlockingSlot(progress::SlotBoxUnlocking& /*slot*/) {}
    // The chest of some slot of the bar was taken out (relayed by the bar).
    virtual void OnExtractedChest(progress::SlotBoxUnlocking& /*slot*/, int /*chestId*/) {}

protected:
    void OnDestroy() override { _slotSubscription.Reset(); }

    int SlotId() const { return _slotId; }
    // The saved slot this look shows; a slot the progress no longer has is an error.
    progress::SlotBoxUnlocking& Slot() const;
    template <class T>
    void SwitchState() {
        _stateSwitcher->template SwitchState<T>();
    }
    // Keeps the look's one subscription on the saved slot, in place of the one before.
    void Listen(engine::EventToken token) {
        _slotSubscription = engine::ScopedSubscription(std::move(token));
    }
    // Shows the icon of the kind of the chest in the slot on the image.
    void ShowChestIco(engine::Image* image) const;
    // How long the chest in the slot takes to unlock if it were started now ("3s", "1h").
    std::string UnlockingTimeText() const;

private:
    engine::Ref<framework::IStateSwitcher<AbstractState>> _stateSwitcher;
    int _slotId = progress::SlotBoxUnlocking::UNDEFINED_ID;
    engine::ScopedSubscription _slotSubscription;
};

}  // namespace lobby::SlotsBoxUnlocking
