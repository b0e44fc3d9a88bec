#pragma once
// The look of a chest whose unlocking runs: the time left, rewritten every frame, and the price of
// unlocking it at once, whose button the lobby answers with the unlock dialog.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/ItemIcoValueUI.h"
#include "lobby/chests/AbstractState.h"

namespace lobby::SlotsBoxUnlocking {

class UnlockingBoxState : public AbstractState {
public:
    // The unlock button was pressed.
    engine::EventView<> OnClickUnlock() { return engine::EventView<>(onClickUnlock); }

    // An unlocked slot goes on to the unlocked look; otherwise it waits for the slot to unlock.
    void Run() override;

    // The player's press on the unlock button; a look that is not shown has no button to press.
    void ClickUnlock();

    // Designer wiring: the chest's icon, the time left, the price of unlocking at once and its button.
    struct Parts {
        engine::Image* chestIco = nullptr;
        engine::Text* txtTimeLeft = nullptr;
        framework::ItemIcoValueUI* icoValuePrice = nullptr;
        engine::Button* btnUnlock = nullptr;
    };
    void Configure(const Parts& parts) {
        _chestIco = parts.chestIco;
        _txtTimeLeft = parts.txtTimeLeft;
        _icoValuePrice = parts.icoValuePrice;
        _btnUnlock = parts.btnUnlock;
    }
    engine::Text* TimeLeft() const { return _txtTimeLeft.TryGet(); }
    framework::ItemIcoValueUI* Price() const { return _icoValuePrice.TryGet(); }

protected:
    void Awake() override;
    // The time left of the slot's unlocking.
    void Update() override;

private:
    engine::Event<> onClickUnlock;
    engine::Ref<engine::Image> _chestIco;
    engine::Ref<engine::Text> _txtTimeLeft;
    engine::Ref<framework::ItemIcoValueUI> _icoValuePrice;
    engine::Ref<engine::Button> _btnUnlock;
};

}  // namespace lobby::SlotsBoxUnlocking
