/*
 * Places cards, then casts the spell at one fixed index from random usable cards until a cast
 * fails or no card or enemy is left. The rating is used only to find the target; its value is
 * ignored.
 */
#include "ai/models/UseOnlyOneSpellAIModel.h"

#include <vector>

#include "battle/rating/SpellBattleEffectivetyUtility.h"
#include "engine/core/CachedCast.h"
#include "battle/spells/SpellModel.h"
#include "battle/table/BattleCardsManager.h"
#include "framework/utils/CustomExtensions.h"

namespace ai {

UseOnlyOneSpellAIModel::UseOnlyOneSpellAIModel(data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData,
                                               battle::BattleCardsManager& battleCardsManager, int indexSpellToUse,
                                               battle::FuncGetElixir funcGetElixir)
    : AbstractAIModel(team, std::move(funcGetLevelTeamData), battleCardsManager, std::move(funcGetElixir)),
      _indexSpellToUse(indexSpellToUse) {}

engine::Coroutine UseOnlyOneSpellAIModel::DoCor() {
    co_await TryPlacingAllCardsToBattleArea();
    // Nothing in this loop waits, so all the casts happen within one step of the sequence. It ends
    // because each round either uses up a card or fails.
    while (true) {
        const std::vector<battle::ICardWithSpells*> usable = ListMyCardsCanUse();
        if (usable.empty() || GetOpponentBattleAreaCards().Count() == 0) break;
        // A cast marks the card as used for the turn, so it drops out of the usable cards.
        if (!TryUseTheSpell(framework::CustomExtensions::Random(usable))) break;
    }
}

// A false result ends the whole turn in DoCor, even if another usable card could have cast.
bool UseOnlyOneSpellAIModel::TryUseTheSpell(battle::ICardWithSpells* card) {
    auto* withMana = engine::CachedCast<battle::IContaintsManaComponent*>(card);
    const auto spells = card->SpellModels();
    battle::BattleCardsManager* area = BattleArea();
    // The index is checked while still signed, before the cast to size_t below. Index 2 needs a
    // card with at least three spells.
    if (!area || !withMana || _indexSpellToUse < 0 || _indexSpellToUse >= static_cast<int>(spells.size())) return false;
    battle::SpellModel* spell = spells[static_cast<std::size_t>(_indexSpellToUse)];
    if (!(withMana->Mana().Current() > spell->Upgrade().manaCost)) return false;
    const battle::EfficiencySpellData rating = battle::SpellBattleEffectivetyUtility::GetData(
        engine::CachedCast<battle::AbstractCard*>(card), *spell,
        framework::Sequence<battle::AbstractCard*>::From(LivingCards(area->GetCards())), FuncGetElixir());
    battle::AbstractCard* target = rating.targetCardToUseThisSpell.TryGet();
    return target && spell->Use(target);
}

}  // namespace ai
