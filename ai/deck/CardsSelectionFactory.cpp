/*
 * Registers the deck setting classes under their base class and turns an enum value into a new
 * object of the matching class.
 */
#include "ai/deck/CardsSelectionFactory.h"

#include <stdexcept>
#include <string>

#include "ai/deck/ByOpponentsCardsComplexityCardsSelection.h"
#include "ai/deck/CustomSetCardsSelection.h"
#include "engine/core/Record.h"

namespace ai {

// The kinds, stored by class name.
ENGINE_REGISTER_KIND(AbstractCardsSelection, ByOpponentsCardsComplexityCardsSelection)
ENGINE_REGISTER_KIND(AbstractCardsSelection, CustomSetCardsSelection)

std::unique_ptr<AbstractCardsSelection> CardsSelectionFactory::Create(CardsSelections type) {
    // A new kind needs a case here as well as a registration above.
    switch (type) {
        case CardsSelections::ByOpponentsCardsComplexity:
            return std::make_unique<ByOpponentsCardsComplexityCardsSelection>();
        case CardsSelections::CustomSet:
            return std::make_unique<CustomSetCardsSelection>();
    }
    // Reached only by a value that matches no case, such as one cast from an unknown number.
    throw std::invalid_argument("Undefined type: " + engine::Enum<CardsSelections>::Name(type));
}

}  // namespace ai
