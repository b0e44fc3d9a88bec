/*
 * Connects the screen's parts: spell refusals become blinks of the matching warning, and turn
 * starts go on to the turn visual.
 */
#include "battle/ui/LevelUI.h"

namespace battle {

void LevelUI::Awake() {
    if (auto* result = _result.TryGet()) result->Hide();
}

void LevelUI::OnAddedSpellsHandler(SpellsRefusals refusals) {
    // Own adds to the subscriptions of earlier calls, so the refusals of several cards stay
    // connected side by side.
    Own(refusals.noTarget.Subscribe([this] { Blink(WarningsUI::Type::NoTarget); }));
    Own(refusals.whileSilenced.Subscribe(
        [this](BaseSpellButton*) { Blink(WarningsUI::Type::CanNotCastSpellWhileSilenced); }));
    Own(refusals.passiveSpell.Subscribe([this](BaseSpellButton*) { Blink(WarningsUI::Type::CanNotUsePassiveSpell); }));
    Own(refusals.notEnoughMana.Subscribe(
        [this](BaseSpellButton*) { Blink(WarningsUI::Type::CanNotUseSpellNotEnoughMana); }));
}

void LevelUI::OnStartTurn(Teams currentTeamTurn) { _turnsVisualizer->OnStartTurn(currentTeamTurn); }

void LevelUI::Blink(WarningsUI::Type type) { _warnings->Blink(type); }

}  // namespace battle
