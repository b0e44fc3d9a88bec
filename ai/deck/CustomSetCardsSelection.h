#pragma once
// A fixed computer deck for test scenes: the designer lists cards (hero or spell card values) with their
// tiers. The player's cards are ignored; an entry is produced in the pass of its own card kind.
#include <string>
#include <vector>

#include "ai/deck/AbstractCardsSelection.h"
#include "engine/core/Record.h"
#include "framework/containers/ListMultyEnums.h"

namespace ai {

class CustomSetCardsSelection : public AbstractCardsSelection {
public:
    struct Data {
        int tier = 1;
        ENGINE_FIELDS(tier)
    };

    // An empty list restricted to the card kinds.
    CustomSetCardsSelection();

    CardsSelections Type() const override { return CardsSelections::CustomSet; }
    // One new model per entry, in list order, for the entries whose card kind is among the available
    // cards' kinds (the entries themselves need not be available).
    CardModels SelectCards(const CardModels& opponentCards,
                           const AvailableCards& availableCards) const override;
    std::string KindName() const override { return "CustomSetCardsSelection"; }
    void OnBeforeSerialize() override;
    void ContentProblems(const std::string& path, std::vector<std::string>& problems) const override;

    framework::ListMultyEnums<Data>& CardsSet() { return _cardsSet; }
    const framework::ListMultyEnums<Data>& CardsSet() const { return _cardsSet; }

    ENGINE_FIELDS(_cardsSet)

private:
    framework::ListMultyEnums<Data> _cardsSet;
};

}  // namespace ai
