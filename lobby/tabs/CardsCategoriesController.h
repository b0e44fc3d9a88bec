#pragma once
// The two sub-tabs of the cards screen; each shows its page.
#include "engine/core/Enum.h"
#include "lobby/tabs/PanelsCategory.h"

namespace lobby {

// CardsCategoriesController::Categories (declared out here, since the controller's base names it).
enum class CardsCategories {
    Cards = 0,       // the card inventory, with the card-kind strip above it
    BattleDeck = 1,  // the battle deck
};
ENGINE_ENUM(CardsCategories, "CardsCategoriesController.Categories", Cards, BattleDeck)

class CardsCategoriesController : public PanelsCategory<CardsCategories> {
public:
    using Categories = CardsCategories;
};

}  // namespace lobby
