#pragma once
// A free-standing spell card: a spell card definition at a tier of its own with nothing saved behind it.
// It holds one copy, needs none and cannot be upgraded (FreeCardModel).
#include "data/cards/ISpellCardData.h"
#include "data/cards/ISpellCardUpgradeData.h"
#include "progress/models/FreeCardModel.h"

namespace progress {

class SpellCardModel : public FreeCardModel<data::ISpellCardData> {
public:
    using FreeCardModel::FreeCardModel;

    const data::ISpellCardData& SpellCardData() const { return TypedData(); }
    const data::ISpellCardUpgradeData& SpellCardUpgradeData() const { return TypedUpgradeData(); }
};

}  // namespace progress
