#pragma once
// What a spell's rating tells the computer player: how worthwhile the spell is now (higher is better) and
// the card it would be cast on. {0, none} means no use was found; a rating may also be 0 with a target.
#include "battle/cards/AbstractCard.h"
#include "engine/core/Ref.h"

namespace battle {

struct EfficiencySpellData {
    float effectivety = 0;
    // Weak: the card may be gone by the time the computer player casts.
    engine::Ref<AbstractCard> targetCardToUseThisSpell;
};

}  // namespace battle
