#pragma once
// The two sub-tabs of the bonuses screen; each shows its panel.
#include "engine/core/Enum.h"
#include "lobby/tabs/PanelsCategory.h"

namespace lobby {

// BonusesCategoriesController::Categories (declared out here, since the controller's base names it).
enum class BonusesCategories {
    DailyBonus = 0,     // the daily bonus days
    DailyMissions = 1,  // the daily missions
};
ENGINE_ENUM(BonusesCategories, "BonusesCategoriesController.Categories", DailyBonus, DailyMissions)

class BonusesCategoriesController : public PanelsCategory<BonusesCategories> {
public:
    using Categories = BonusesCategories;
};

}  // namespace lobby
