#pragma once
// The five main tabs of the lobby, along its bottom edge; each shows its screen.
#include "engine/core/Enum.h"
#include "lobby/tabs/PanelsCategory.h"

namespace lobby {

// MainCategoriesController::Categories (declared out here, since the controller's base names it).
enum class MainCategories {
    Seasons = 0,     // the season pass
    Cards = 1,       // the card collection and the battle deck
    Battle = 2,      // the battle button and the chest slots; the tab the lobby opens on
    Shop = 3,        // the premium shop
    DailyBonus = 4,  // the daily bonus and the daily missions
};
ENGINE_ENUM(MainCategories, "MainCategoriesController.Categories", Seasons, Cards, Battle, Shop, DailyBonus)

class MainCategoriesController : public PanelsCategory<MainCategories> {
public:
    using Categories = MainCategories;
};

}  // namespace lobby
