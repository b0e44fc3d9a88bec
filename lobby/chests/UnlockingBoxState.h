#pragma once
// The look of a chest whose unlocking runs: the time left, rewritten every frame, and the price of
// unlocking it at once, whose button the lobby answers with the unlock dialog.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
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

    // Designer wiring.
    void SetButtonUnlock(engine::Button* button) { _btnUnlock = button; }

protected:
    void Awake() override;
    // The time left of the slot's unlocking.
    void Update() override;

private:
    void UpdateCaption();

    engine::Event<> onClickUnlock;
    engine::Ref<engine::Button> _btnUnlock;
    std::string _chestName;
    std::string _priceText;
};

}  // namespace lobby::SlotsBoxUnlocking
