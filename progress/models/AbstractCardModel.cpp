/*
 * Answers the upgrade questions common to card models from the derived class's getters and the
 * player's saved resources.
 */
#include "progress/models/AbstractCardModel.h"

#include "data/enums/GameResources.h"
#include "progress/Progress.h"

namespace progress {

int AbstractCardModel::MaxTier() const { return Data().GetUpdradesCount(); }

bool AbstractCardModel::IsEnoughResourcesToUpgrade() const {
    const auto& price = UpgradeData().PriceUpgrade();
    // An amount equal to the price is enough.
    return Progress::Instance()->game.GetResource(price.Current().As<data::GameResources>()) >= price.value;
}

bool AbstractCardModel::IsCanUpgrade() const {
    // At the highest tier evaluation stops here, before any price is read.
    return Tier() < MaxTier() && IsEnoughCardsToUpgrade() && IsEnoughResourcesToUpgrade();
}

}  // namespace progress
