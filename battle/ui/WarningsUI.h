#pragma once
// The battle screen's warnings by kind: a refused action blinks the warning of its kind. Every kind that
// the battle blinks must be wired in the scene; blinking a kind without a warning fails the lookup.
#include "battle/ui/BaseWarning.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "framework/containers/InspectorDictionary.h"

namespace battle {

class WarningsUI : public engine::Behaviour {
public:
    enum class Type {
        NoTarget = 0,                           // a dragged spell was released over no target
        SpellIsReloading = 1,                   // never blinked in a battle
        CanNotCastSpellWhileSilenced = 2,       // a silenced card's spell was tried
        CanNotUsePassiveSpell = 3,              // a passive spell's button was pressed
        CanNotUseSpellNotEnoughMana = 4,        // the card's mana is below the spell's cost
        NotEnoughElixir = 5,                    // a hand card was pressed with too little elixir
        CanNotEndTurnWithoutCardsInBattle = 6,  // never blinked in a battle
    };
    ENGINE_ENUM_IN_CLASS(Type, "WarningsUI.Type", NoTarget, SpellIsReloading, CanNotCastSpellWhileSilenced,
                         CanNotUsePassiveSpell, CanNotUseSpellNotEnoughMana, NotEnoughElixir,
                         CanNotEndTurnWithoutCardsInBattle)

    // Blinks the warning of the kind; a kind missing from the map throws the map's missing-key error.
    void Blink(Type type);

    // Designer wiring: the warning of each kind (no automatic filling).
    void AddWarning(Type type, BaseWarning* warning) { _warnings.AddEntry(type, engine::Ref<BaseWarning>(warning)); }
    const framework::InspectorDictionary<Type, engine::Ref<BaseWarning>>& Warnings() const { return _warnings; }

private:
    framework::InspectorDictionary<Type, engine::Ref<BaseWarning>> _warnings;
};

}  // namespace battle
