#pragma once
// A free-standing hero card: a hero definition at a tier of its own with nothing saved behind it (the
// computer's decks, reward and shop offer cards, the tutorial opponent). It holds one copy, needs none and
// cannot be upgraded (FreeCardModel).
#include "data/cards/IHeroCardData.h"
#include "data/cards/IHeroCardUpgradeData.h"
#include "progress/models/FreeCardModel.h"

namespace progress {

class HeroCardModel : public FreeCardModel<data::IHeroCardData> {
public:
    using FreeCardModel::FreeCardModel;

    const data::IHeroCardData& HeroData() const { return TypedData(); }
    const data::IHeroCardUpgradeData& HeroCardUpgradeData() const { return TypedUpgradeData(); }
};

}  // namespace progress
