#pragma once
// One spell of a card at an upgrade index, for the card information screen: the spell's definition, its
// numbers at that index and how it is shown (the spells data set's entry of the same id; none when the data
// set has no entry for it).
#include "data/configs/SpellsConfig.h"
#include "data/spells/AbstractSpellUpgrade.h"
#include "data/spells/ISpellData.h"

namespace progress {

class SpellDataModel {
public:
    // An index outside the spell's upgrade list is an out-of-range error.
    SpellDataModel(const data::ISpellData& spellData, int upgradeIndex)
        : data(&spellData),
          upgradeIndex(upgradeIndex),
          upgradeData(&spellData.GetUpdradeByIndex(upgradeIndex)),
          visualizeData(data::SpellsConfig::Instance().GetSpellById(spellData.Id())) {}

    const data::ISpellData* data;
    int upgradeIndex;
    const data::AbstractSpellUpgrade* upgradeData;
    const data::SpellsConfig::Data* visualizeData;
};

}  // namespace progress
