#pragma once
// The Hard strategy: it places one card, casts the spell cards of its hand on their best targets, places
// the rest, and then lets random usable cards cast their best-rated spell for as long as each succeeds.
#include "ai/models/AbstractAIModel.h"

namespace ai {

class HardAIModel : public AbstractAIModel {
public:
    using AbstractAIModel::AbstractAIModel;

    AIs AIEnumType() const override { return AIs::Hard; }
    engine::Coroutine DoCor() override;

    // Casts the card's highest-rated spell on its target. Fails when the opponent has no card on the area,
    // when the card has no spell to cast, when the best one has no target or when its cast is refused;
    // the rating's value plays no part.
    bool TryUseMostEfficiencySpellModel(battle::ICardWithSpells* card);

private:
    // The spell cards of the hand, one at random at a time, each cast on its best target, a wait apart;
    // ends when none is usable or one fails.
    engine::Coroutine CastSpellCardsFromHand();
    engine::WaitForSeconds Wait(float units) const { return engine::WaitForSeconds(units * DelayMultiplier()); }
};

}  // namespace ai
