#include "ai/models/HardAIModel.h"

#include <vector>

#include "battle/cards/SpellCard.h"
#include "engine/core/CachedCast.h"
#include "battle/spells/SpellModel.h"
#include "engine/core/Ref.h"
#include "framework/utils/CustomExtensions.h"

namespace ai {

engine::Coroutine HardAIModel::DoCor() {
    co_await Wait(1);
    TryPlaceAnyCardToBattle();
    co_await Wait(1);
    co_await CastSpellCardsFromHand();
    co_await Wait(1);
    co_await TryPlacingAllCardsToBattleArea();
    co_await Wait(1);
    battle::ICardWithSpells* picked = nullptr;
    if (TryGetRandomMyCardCanUse(picked)) {
        engine::Ref<battle::ICardWithSpells> myCardCanUse(picked);
        co_await Wait(1);
        // The picked card may have gone during the wait: then it cannot cast.
        while (TryUseMostEfficiencySpellModel(myCardCanUse.TryGet()) && TryGetRandomMyCardCanUse(picked)) {
            myCardCanUse = picked;
            co_await Wait(1);
        }
    }
    co_await Wait(0.5f);
}

engine::Coroutine HardAIModel::CastSpellCardsFromHand() {
    while (true) {
        std::vector<battle::ICardWithSpells*> spellCards = ListMyCardsCanUse();
        std::erase_if(spellCards,
                      [](battle::ICardWithSpells* card) { return engine::CachedCast<battle::SpellCard*>(card) == nullptr; });
        if (spellCards.empty()) co_return;
        if (!TryUseMostEfficiencySpellModel(framework::CustomExtensions::Random(spellCards))) co_return;
        co_await Wait(1);
    }
}

bool HardAIModel::TryUseMostEfficiencySpellModel(battle::ICardWithSpells* card) {
    if (!card || GetOpponentBattleAreaCards().Count() == 0) return false;
    std::vector<EfficiencySpellModel> rated = CalcSpellsPriority(card, GetSpellModelsCanUse(card));
    SortFromMaxToMinEffectivety(rated);
    if (rated.empty()) return false;
    battle::AbstractCard* target = rated.front().data.targetCardToUseThisSpell.TryGet();
    if (!target) return false;
    // A cast the card cannot pay for is refused: that is a failure, or the card would stay usable and be
    // picked again and again.
    return rated.front().model->Use(target);
}

}  // namespace ai
