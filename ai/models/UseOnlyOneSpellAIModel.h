#pragma once
// A test scenes' computer: it places every card it can, then lets random usable cards cast the spell at one
// fixed position of their spells on its rated target, all at once, until a pick casts nothing.
#include "ai/models/AbstractAIModel.h"

namespace ai {

class UseOnlyOneSpellAIModel : public AbstractAIModel {
public:
    // indexSpellToUse: the position, among all spells of a card (passive ones included), of the one it casts.
    UseOnlyOneSpellAIModel(data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData,
                           battle::BattleCardsManager& battleCardsManager, int indexSpellToUse,
                           battle::FuncGetElixir funcGetElixir);

    AIs AIEnumType() const override { return AIs::UseOnlyOneSpell; }
    engine::Coroutine DoCor() override;

private:
    // Casts the card's one spell on its rated target; false when the card has no mana, no spell at that
    // position, not more mana than the spell costs, or no target, or the cast is refused.
    bool TryUseTheSpell(battle::ICardWithSpells* card);

    int _indexSpellToUse;
};

}  // namespace ai
