/*
 * Plays a whole turn as one timed loop over the model's queries and moves. Each round picks a
 * card, waits, rates its spells afresh and casts one at random. Cards with no spells to rate are
 * remembered, which shrinks the choice until the loop runs out.
 */
#include "ai/models/RandomRatedSpellTurn.h"

#include <algorithm>
#include <vector>

#include "battle/spells/SpellModel.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "framework/utils/CustomExtensions.h"

namespace ai {

namespace {

// A random usable card, leaving out those already found with nothing to cast; none when no card is left.
battle::ICardWithSpells* PickUsableCard(const AbstractAIModel& model,
                                        const std::vector<engine::Ref<battle::ICardWithSpells>>& nothingToCast) {
    std::vector<battle::ICardWithSpells*> cards = model.ListMyCardsCanUse();
    std::erase_if(cards, [&](battle::ICardWithSpells* card) {
        // A remembered card that has since gone gives null, which matches no listed card.
        return std::any_of(nothingToCast.begin(), nothingToCast.end(),
                           [card](const engine::Ref<battle::ICardWithSpells>& seen) { return seen.TryGet() == card; });
    });
    if (cards.empty()) return nullptr;
    return framework::CustomExtensions::Random(cards);
}

}  // namespace

// The numbers are taken by value because callers pass a temporary, which would be gone after the
// first wait. The model is a reference and must outlive the sequence.
engine::Coroutine RandomRatedSpellTurn(AbstractAIModel& model, RandomRatedSpellTurnNumbers numbers) {
    co_await engine::WaitForSeconds(numbers.firstWait * model.DelayMultiplier());
    co_await model.TryPlacingAllCardsToBattleArea();
    std::vector<engine::Ref<battle::ICardWithSpells>> nothingToCast;
    while (battle::ICardWithSpells* picked = PickUsableCard(model, nothingToCast)) {
        const engine::Ref<battle::ICardWithSpells> myCardCanUse(picked);
        co_await engine::WaitForSeconds(model.DelayMultiplier());
        if (model.GetOpponentBattleAreaCards().Count() == 0) break;
        // The card may have gone while the model waited: then it has nothing to cast either.
        std::vector<AbstractAIModel::EfficiencySpellModel> rated;
        if (battle::ICardWithSpells* card = myCardCanUse.TryGet())
            rated = model.CalcSpellsPriority(card, AbstractAIModel::GetSpellModelsCanUse(card));
        if (rated.empty()) {
            nothingToCast.push_back(myCardCanUse);
            continue;
        }
        const AbstractAIModel::EfficiencySpellModel& entry = framework::CustomExtensions::Random(rated);
        if (battle::AbstractCard* target = entry.data.targetCardToUseThisSpell.TryGet()) entry.model->Use(target);
        // The roll also happens when the entry had no target. Such a card is not remembered, so
        // this roll is what keeps it from being picked without end.
        if (engine::Random::Range(0, numbers.stopRollValues) == 0) break;
    }
    co_await engine::WaitForSeconds(numbers.endWait * model.DelayMultiplier());
}

}  // namespace ai
