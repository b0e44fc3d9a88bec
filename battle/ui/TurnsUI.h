#pragma once
// The turn buttons of the battle screen: one of two views is shown, the player's end-turn button during
// the player's turn and the opponent's sign during the opponent's. The player's turn switch drives it.
#include <string>

#include "battle/ui/TurnButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/ViewsManager.h"

namespace battle {

class TurnsUI : public engine::Behaviour {
public:
    enum class Turns {
        EndTurn = 0,    // the player's end-turn button, usable
        EnemyTurn = 1,  // shown during the opponent's turn
    };
    ENGINE_ENUM_IN_CLASS(Turns, "TurnsUI.Turns", EndTurn, EnemyTurn)

    framework::ViewsManager<Turns, TurnButton>& TurnsButtons() { return _turnButtons; }
    // The time-left text (not written during a battle).
    void SetTextTimeLeft(const std::string& text) { _txtTimeLeft->SetText(text); }

    // Designer wiring.
    void SetTxtTimeLeft(engine::Text* text) { _txtTimeLeft = text; }

private:
    framework::ViewsManager<Turns, TurnButton> _turnButtons;
    engine::Ref<engine::Text> _txtTimeLeft;
};

}  // namespace battle
