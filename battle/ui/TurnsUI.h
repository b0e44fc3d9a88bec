#pragma once
// The turn buttons of the battle screen: one of two views is shown, the player's end-turn button during
// the player's turn and the opponent's sign during the opponent's. It follows the player's turn switch, and
// its end-turn button ends the player's turn.
#include <string>
#include <vector>

#include "battle/turns/PlayerTurnHandlerUI.h"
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

    // Designer wiring: the player's turn switch, which the views follow once each start or end of its turn
    // has been heard in full (by the switch's state then: a turn handed back meanwhile shows as running); the
    // end-turn view's click ends its turn while it runs.
    void Bind(PlayerTurnHandlerUI* playerTurnHandler);
    void SetTxtTimeLeft(engine::Text* text) { _txtTimeLeft = text; }

private:
    void ShowTurn();

    framework::ViewsManager<Turns, TurnButton> _turnButtons;
    engine::Ref<engine::Text> _txtTimeLeft;
    engine::Ref<PlayerTurnHandlerUI> _playerTurnHandler;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace battle
