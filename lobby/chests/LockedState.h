#pragma once
// The look of a chest that cannot be started yet because another slot's chest is unlocking. It becomes
// startable once no other slot unlocks (that chest was opened), and shows the unlocking once its own chest
// was started.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/chests/AbstractState.h"

namespace lobby::SlotsBoxUnlocking {

class LockedState : public AbstractState {
public:
    // Goes on to the waiting look when nothing else unlocks, to the unlocking look when its own chest is
    // started (or already unlocked), and otherwise shows the chest and its unlock length.
    void Run() override;
    // Another slot's chest was taken out: the chest may be startable now.
    void OnExtractedChest(progress::SlotBoxUnlocking& slot, int chestId) override;

    // Designer wiring: the chest's icon and its unlock length.
    struct Parts {
        engine::Image* chestIco = nullptr;
        engine::Text* unlockingTime = nullptr;
    };
    void Configure(const Parts& parts) {
        _chestIco = parts.chestIco;
        _unlockingTime = parts.unlockingTime;
    }
    engine::Text* UnlockingTime() const { return _unlockingTime.TryGet(); }

private:
    // Switches to the waiting look when the own chest is not started and no other busy slot unlocks; a
    // chest that is ready to open holds nobody back. Tells whether it switched.
    bool TryMoveToWaiting();

    engine::Ref<engine::Image> _chestIco;
    engine::Ref<engine::Text> _unlockingTime;
};

}  // namespace lobby::SlotsBoxUnlocking
