#pragma once
// The machine of one chest slot widget: its five looks, of which it runs one, chosen first from the saved
// slot and then by the looks themselves. Switching to a look stops every look in list order (each hides
// and drops its subscription) and runs the chosen one. The looks are scene objects of their own, so the
// machine holds them by reference rather than owning them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/objects/IStateSwitcher.h"
#include "framework/ui/CustomButton.h"
#include "lobby/chests/AbstractState.h"
#include "lobby/chests/EmptySlotState.h"
#include "lobby/chests/LockedState.h"
#include "lobby/chests/UnlockedBoxState.h"
#include "lobby/chests/UnlockingBoxState.h"
#include "lobby/chests/WaitToUnlockingSlotState.h"

namespace lobby::SlotsBoxUnlocking {

class StationBehaviour : public engine::Behaviour, public framework::IStateSwitcher<AbstractState> {
public:
    // The unlocking look's unlock button, and the unlocked look's Open button, were pressed.
    engine::EventView<> OnClickUnlock() { return engine::EventView<>(onClickUnlock); }
    engine::EventView<> OnClickOpen() { return engine::EventView<>(onClickOpen); }

    // Designer wiring: the five looks.
    void SetStates(EmptySlotState* empty, LockedState* locked, WaitToUnlockingSlotState* waitToUnlocking,
                   UnlockingBoxState* unlocking, UnlockedBoxState* unlocked);

    // Lists the looks (empty, locked, waiting, unlocking, unlocked), relays the unlock and Open presses,
    // gives every look this machine and the slot, then runs the look the saved slot asks for: unlocking or
    // unlocked by its state, otherwise locked when it holds a chest, otherwise empty.
    void Init(progress::SlotBoxUnlocking& slot);
    // The bar's relays, handed to the current look.
    void OnStartUnlockingSlot(progress::SlotBoxUnlocking& slot);
    void OnExtractedChest(progress::SlotBoxUnlocking& slot, int chestId);

    AbstractState* CurrentState() const { return _currentState.TryGet(); }
    // The first listed look of kind T, or none.
    template <class T>
    T* GetState() const {
        for (const auto& state : _allStates)
            if (auto* t = dynamic_cast<T*>(state.TryGet())) return t;
        return nullptr;
    }
    framework::CustomButton* ButtonStart() const { return _waitToUnlockingSlotState->ButtonStart(); }
    framework::CustomButton* ButtonOpen() const { return _unlockedBoxState->ButtonOpen(); }

protected:
    // Refuses a kind that no listed look has before anything is stopped, so the widget keeps its look.
    void SwitchStateOfKind(const std::type_info& kind, KindTest isOfKind) override;

private:
    engine::Event<> onClickUnlock;
    engine::Event<> onClickOpen;
    engine::Ref<EmptySlotState> _emptySlotState;
    engine::Ref<LockedState> _lockedState;
    engine::Ref<WaitToUnlockingSlotState> _waitToUnlockingSlotState;
    engine::Ref<UnlockingBoxState> _unlockingBoxState;
    engine::Ref<UnlockedBoxState> _unlockedBoxState;
    std::vector<engine::Ref<AbstractState>> _allStates;
    engine::Ref<AbstractState> _currentState;
    engine::ScopedSubscription _unlockSubscription;
    engine::ScopedSubscription _openSubscription;
};

}  // namespace lobby::SlotsBoxUnlocking
