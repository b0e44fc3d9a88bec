#pragma once
// The computer's deck setting of a battle scene: given the player's cards of one kind and the catalogue
// cards of that kind the computer may have, it yields the computer's cards of that kind. The battle set-up
// asks it once per card kind. Stored by its class inside CardsSelectionSerialize.
#include <string>
#include <vector>

#include "ai/deck/AbstractCardsSelectionSystem.h"
#include "ai/deck/CardsSelections.h"

namespace ai {

class AbstractCardsSelection {
public:
    using CardModel = AbstractCardsSelectionSystem::CardModel;
    using CardModels = AbstractCardsSelectionSystem::CardModels;
    using AvailableCards = AbstractCardsSelectionSystem::AvailableCards;

    virtual ~AbstractCardsSelection() = default;

    virtual CardsSelections Type() const = 0;
    // New card models, produced lazily; every walk selects anew.
    virtual CardModels SelectCards(const CardModels& opponentCards,
                                   const AvailableCards& availableCards) const = 0;

    // The kind's class name, as stored data records it.
    virtual std::string KindName() const = 0;
    // The designer-data walk of the kind's own fields.
    virtual void OnBeforeSerialize() {}
    virtual void ContentProblems(const std::string&, std::vector<std::string>&) const {}
};

}  // namespace ai
