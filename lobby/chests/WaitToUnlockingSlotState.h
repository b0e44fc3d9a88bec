#pragma once
// The look of a chest that can be started: its start buttons start the unlocking of the saved slot. When
// any slot of the bar starts, this chest locks (the started one then goes on to its unlocking look).
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "lobby/chests/AbstractState.h"

namespace lobby::SlotsBoxUnlocking {

class WaitToUnlockingSlotState : public AbstractState {
public:
    // An unlocking slot goes on to the unlocking look; otherwise it shows the chest and its unlock length.
    void Run() override;
    // Any slot of the bar started: this one locks.
    void OnStartUnlockingSlot(progress::SlotBoxUnlocking& slot) override;

    // The player's press on either start button: starts the unlocking, with its sound. A look that is not
    // shown has no button to press.
    void ClickStart();

    // Designer wiring: the start button, the chest body that starts too, the chest's icon and its unlock
    // length.
    struct Parts {
        framework::CustomButton* btnStart = nullptr;
        framework::CustomButton* btnBodyStart = nullptr;
        engine::Image* chestIco = nullptr;
        engine::Text* unlockingTime = nullptr;
    };
    void Configure(const Parts& parts) {
        _btnStart = parts.btnStart;
        _btnBodyStart = parts.btnBodyStart;
        _chestIco = parts.chestIco;
        _unlockingTime = parts.unlockingTime;
    }
    engine::Text* UnlockingTime() const { return _unlockingTime.TryGet(); }
    framework::CustomButton* ButtonStart() const { return _btnStart.TryGet(); }

protected:
    void Awake() override;

private:
    engine::Ref<framework::CustomButton> _btnStart;
    engine::Ref<framework::CustomButton> _btnBodyStart;
    engine::Ref<engine::Image> _chestIco;
    engine::Ref<engine::Text> _unlockingTime;
};

}  // namespace lobby::SlotsBoxUnlocking
