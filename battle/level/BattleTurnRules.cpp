/*
 * Applies the table-wide effects of a turn's two ends, without any state of its own. The start
 * runs in two passes, buffs first and mana second; the end looks for one card of the team on the
 * table and, finding none, turns to that team's hand.
 */
#include "battle/level/BattleTurnRules.h"

#include <vector>

#include "battle/buffs/BuffsHandler.h"
#include "engine/core/CachedCast.h"
#include "battle/cards/HeroCard.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "data/GameConstants.h"

namespace battle {

void BattleTurnRules::StartTurn(BattleCardsManager& battleCardsManager) {
    const std::vector<AbstractCard*> cards = battleCardsManager.GetCards();
    for (AbstractCard* card : cards)
        if (auto* buffs = engine::CachedCast<IContaintsBuffsHandler*>(card)) buffs->BuffsHandler().NextTurn();
    // The list is asked for again, so mana goes to the cards on the table after the buffs have
    // run, not to those of the copy above.
    for (AbstractCard* card : battleCardsManager.GetCards())
        if (auto* mana = engine::CachedCast<IContaintsManaComponent*>(card))
            mana->Mana().Increase(static_cast<float>(data::GameConstants::INCREASE_MANA_BY_TURN));
}

void BattleTurnRules::EndTurn(BattleCardsManager& battleCardsManager, IReadOnlyLevelTeamData& levelTeamData) {
    const Teams team = levelTeamData.Team();
    for (AbstractCard* card : battleCardsManager.GetCards())
        if (card->CurrentTeam() == team) return;
    // A copy, so a card that leaves the hand when it dies can't upset the loop.
    const std::vector<AbstractCard*> hand = levelTeamData.PlacedCardsInHand().GetCards();
    for (AbstractCard* card : hand) {
        if (auto* hp = engine::CachedCast<IContaintsHPComponent*>(card))
            hp->HP().Decrease(static_cast<float>(data::GameConstants::DECREASE_HP_WHEN_NO_CARDS_IN_BATTLE_AREA));
        else
            card->Kill();  // a spell card
    }
}

}  // namespace battle
