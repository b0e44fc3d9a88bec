#pragma once
// The designer's choice of the computer's deck setting in a battle scene: the kind and the setting object,
// stored with its class so that its own fields survive. Before the designer data is stored, a missing
// object or one of another kind than the chosen one is replaced by a fresh one of the chosen kind; keeping
// the kind keeps the object and its fields.
#include <memory>
#include <string>
#include <vector>

#include "ai/deck/AbstractCardsSelection.h"
#include "engine/core/Record.h"

namespace ai {

class CardsSelectionSerialize {
public:
    CardsSelectionSerialize() = default;
    explicit CardsSelectionSerialize(CardsSelections type) : _type(type) {}

    AbstractCardsSelection* Target() const { return _cardsSelection.get(); }
    CardsSelections Type() const { return _type; }
    // The designer's choice of kind (the object follows at the next before-store hook).
    void SetType(CardsSelections type) { _type = type; }
    void SetTarget(std::unique_ptr<AbstractCardsSelection> cardsSelection) {
        _cardsSelection = std::move(cardsSelection);
    }

    void OnBeforeSerialize();
    void OnAfterDeserialize() {}
    void ContentProblems(const std::string& path, std::vector<std::string>& problems) const;

    ENGINE_FIELDS(_type, _cardsSelection)

private:
    CardsSelections _type = CardsSelections::CustomSet;
    std::unique_ptr<AbstractCardsSelection> _cardsSelection;
};

}  // namespace ai
