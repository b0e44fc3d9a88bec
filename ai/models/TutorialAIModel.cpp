/*
 * Places at most one card, waits, then goes once through the team's area cards and has each cast
 * at most one spell. The casts follow each other without a wait, and a short pause closes the
 * turn.
 */
#include "ai/models/TutorialAIModel.h"

#include <vector>

#include "battle/spells/SpellModel.h"
#include "engine/core/CachedCast.h"
#include "framework/utils/CustomExtensions.h"

namespace ai {

engine::Coroutine TutorialAIModel::DoCor() {
    TryPlaceAnyCardToBattle();
    co_await engine::WaitForSeconds(DelayMultiplier());
    std::vector<battle::ICardWithSpells*> myCards;
    for (battle::AbstractCard* card : GetMyCardsAtBattleArea())
        if (auto* withSpells = engine::CachedCast<battle::ICardWithSpells*>(card)) myCards.push_back(withSpells);
    for (battle::ICardWithSpells* card : myCards) {
        if (card->IsSilenced()) continue;
        // Read again for each card, since an earlier cast may have killed an enemy.
        const std::vector<battle::AbstractCard*> enemies = GetOpponentBattleAreaCards().ToVector();
        if (enemies.empty()) break;
        const std::vector<battle::SpellModel*> spells = GetSpellModelsCanUse(card).ToVector();
        if (!spells.empty()) spells.front()->Use(framework::CustomExtensions::Random(enemies));
    }
    co_await engine::WaitForSeconds(0.5f * DelayMultiplier());
}

}  // namespace ai
