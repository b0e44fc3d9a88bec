#pragma once
// A spell card definition: its spell card, its one spell and its upgrade steps.
#include <vector>

#include "data/cards/IBaseCardData.h"
#include "data/cards/ICardDataWithSpells.h"
#include "data/cards/ISpellCardUpgradeData.h"
#include "data/enums/SpellsCards.h"
#include "data/spells/ISpellData.h"

namespace data {

class ISpellCardData : public IBaseCardData, public ICardDataWithSpells {
public:
    virtual const ISpellData& SpellData() const = 0;
    virtual SpellsCards Type() const = 0;
    const ISpellCardUpgradeData& GetUpdradeByIndex(int index) const override = 0;
    std::vector<const ISpellCardUpgradeData*> GetUpdrades() const {
        std::vector<const ISpellCardUpgradeData*> out;
        for (int i = 0; i < GetUpdradesCount(); ++i) out.push_back(&GetUpdradeByIndex(i));
        return out;
    }
};

}  // namespace data
