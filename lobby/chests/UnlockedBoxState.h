#pragma once
// The look of a chest that is ready to open; its Open button the lobby answers by taking the chest out of
// the slot and opening it, which empties the slot.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/CustomButton.h"
#include "lobby/chests/AbstractState.h"

namespace lobby::SlotsBoxUnlocking {

class UnlockedBoxState : public AbstractState {
public:
    // The Open button was pressed.
    engine::EventView<> OnClickOpen() { return engine::EventView<>(onClickOpen); }

    // Shows the chest and waits for it to be taken out of the slot.
    void Run() override;

    // The player's press on Open; a look that is not shown has no button to press.
    void ClickOpen();

    // Designer wiring: the chest's icon and the Open button.
    struct Parts {
        engine::Image* chestIco = nullptr;
        framework::CustomButton* btnOpen = nullptr;
    };
    void Configure(const Parts& parts) {
        _chestIco = parts.chestIco;
        _btnOpen = parts.btnOpen;
    }
    framework::CustomButton* ButtonOpen() const { return _btnOpen.TryGet(); }

protected:
    void Awake() override;

private:
    engine::Event<> onClickOpen;
    engine::Ref<engine::Image> _chestIco;
    engine::Ref<framework::CustomButton> _btnOpen;
};

}  // namespace lobby::SlotsBoxUnlocking
