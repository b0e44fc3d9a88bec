#pragma once
// The card-kind filter of the card inventory: hero cards or spell cards. Its switches show no panel of
// their own (the lobby switches the inventory); Panel is the filter strip itself, which the lobby shows
// only on the inventory page.
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/IPanel.h"
#include "lobby/tabs/AbstractCategory.h"

namespace lobby {

// CardsTypesCategoriesController::Categories (declared out here, since the controller's base names it).
enum class CardsTypesCategories {
    Heroes = 0,  // the hero cards
    Spells = 1,  // the spell cards
};
ENGINE_ENUM(CardsTypesCategories, "CardsTypesCategoriesController.Categories", Heroes, Spells)

class CardsTypesCategoriesController : public AbstractCategory<CardsTypesCategories> {
public:
    using Categories = CardsTypesCategories;

    framework::IPanel* Panel() const { return _panel.TryGet(); }
    // Designer wiring.
    void SetPanel(framework::AbstractPanel* panel) { _panel = panel; }

private:
    engine::Ref<framework::AbstractPanel> _panel;
};

}  // namespace lobby
