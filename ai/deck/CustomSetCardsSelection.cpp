/*
 * Turns the designer's list into a lazy sequence of new models, leaving out entries whose kind is
 * not among the available cards, and prepares and checks that list as designer data.
 */
#include "ai/deck/CustomSetCardsSelection.h"

#include <algorithm>
#include <optional>

#include "data/GameConstants.h"
#include "framework/containers/DesignerData.h"
#include "progress/models/CardsModelFactory.h"

namespace ai {

CustomSetCardsSelection::CustomSetCardsSelection() : _cardsSet(data::GameConstants::CardsData::AllTypes()) {}

AbstractCardsSelection::CardModels CustomSetCardsSelection::SelectCards(
    const CardModels&, const AvailableCards& availableCards) const {
    // The entries as they are now: the sequence keeps no hold on this object.
    auto entries = _cardsSet.GetAll().ToVector();
    return CardModels([entries, availableCards] {
        std::vector<const engine::EnumType*> kinds;
        // A kind appears here once per available card; the repeats do no harm because the list is
        // only searched for membership.
        for (const auto* card : availableCards) kinds.push_back(card->CardType().type);
        return CardModels::Next(
            [kinds, entries, next = std::size_t{0}]() mutable -> std::optional<CardModel> {
                // Skips entries until one fits. With the entries hero, spell, hero and only hero
                // cards available, the first and third are produced and the second is passed over.
                while (next < entries.size()) {
                    const auto& entry = entries[next++];
                    if (std::find(kinds.begin(), kinds.end(), entry.Current().type) != kinds.end())
                        return progress::CardsModelFactory::Create(entry.Current(), entry.value.tier);
                }
                return std::nullopt;
            });
    });
}

void CustomSetCardsSelection::OnBeforeSerialize() {
    // The list gets the current card kinds before it is normalized, so the normalizing step works
    // on a list that already has them.
    _cardsSet.SetEnumTypes(data::GameConstants::CardsData::AllTypes());
    framework::DesignerData::Normalize(_cardsSet);
}

void CustomSetCardsSelection::ContentProblems(const std::string& path,
                                              std::vector<std::string>& problems) const {
    framework::DesignerData::CheckInto(_cardsSet, path + "._cardsSet", problems);
}

}  // namespace ai
