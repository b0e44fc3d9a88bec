#pragma once
// Makes a fresh deck setting of a kind, with its default fields.
#include <memory>

#include "ai/deck/AbstractCardsSelection.h"

namespace ai {

class CardsSelectionFactory {
public:
    CardsSelectionFactory() = delete;

    // A value outside CardsSelections fails with "Undefined type: " and the value's name.
    static std::unique_ptr<AbstractCardsSelection> Create(CardsSelections type);
};

}  // namespace ai
