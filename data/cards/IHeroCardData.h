#pragma once
// A hero card definition: its hero, its attack spell and its further spells, and hero upgrade steps.
#include <vector>

#include "data/cards/IBaseCardData.h"
#include "data/cards/ICardDataWithSpells.h"
#include "data/cards/IHeroCardUpgradeData.h"
#include "data/enums/Cards.h"
#include "data/spells/AttackSpellData.h"

namespace data {

class IHeroCardData : public IBaseCardData, public ICardDataWithSpells {
public:
    virtual Cards Type() const = 0;
    virtual const AttackSpellData& AttackSpell() const = 0;
    virtual framework::Sequence<const ISpellData*> GetAdditionsSpells() const = 0;
    const IHeroCardUpgradeData& GetUpdradeByIndex(int index) const override = 0;
    std::vector<const IHeroCardUpgradeData*> GetUpdrades() const {
        std::vector<const IHeroCardUpgradeData*> out;
        for (int i = 0; i < GetUpdradesCount(); ++i) out.push_back(&GetUpdradeByIndex(i));
        return out;
    }
};

}  // namespace data
