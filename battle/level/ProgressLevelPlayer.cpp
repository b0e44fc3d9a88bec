/*
 * Turns the saved hero and spell decks into card models on demand. Both go through one template
 * that walks a deck's places, skips the free ones and looks up each card's record by id.
 */
#include "battle/level/ProgressLevelPlayer.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "progress/models/ProgressCardModel.h"

namespace battle {

namespace {

// Lazily, for each occupied place of the deck in place order, a new model over its saved card record.
template <class TModel, class TRecords>
ProgressLevelPlayer::CardModels ModelsOfPlaces(const progress::BattleDeck& deck, TRecords& records) {
    // Only addresses are kept, so the deck and the records must outlive the sequence, and a change
    // made to them before a card is reached is seen.
    const progress::BattleDeck* places = &deck;
    TRecords* list = &records;
    return ProgressLevelPlayer::CardModels([places, list] {
        return ProgressLevelPlayer::CardModels::Next(
            [places, list, i = std::size_t{0}]() mutable -> std::optional<std::shared_ptr<progress::AbstractCardModel>> {
                const auto& cardPlaces = places->CardPlaces();
                // The clamp keeps std::next within the list if it has become shorter than the
                // position reached.
                auto place = std::next(cardPlaces.begin(), static_cast<std::ptrdiff_t>(std::min(i, cardPlaces.size())));
                for (; place != cardPlaces.end() && !place->IsBusy(); ++place) ++i;
                if (place == cardPlaces.end()) return std::nullopt;
                // Moved on before returning, so the next call resumes after this place. With
                // places busy, free, busy, the calls return places 0 and 2, then none.
                ++i;
                const int id = place->progressCardId;
                auto* record = list->FindById(id);
                // Thrown only when the walk reaches this place, so the cards before it have
                // already been given out.
                if (!record) throw std::invalid_argument("Undefined card in progress by Id " + std::to_string(id));
                return std::make_shared<TModel>(*record);
            });
    });
}

}  // namespace

ProgressLevelPlayer::CardModels ProgressLevelPlayer::GetCardsModels() const {
    // Heroes come before spells.
    return GetHeroesCards().Concat(GetSpellsCards());
}

ProgressLevelPlayer::CardModels ProgressLevelPlayer::GetHeroesCards() const {
    return ModelsOfPlaces<progress::ProgressHeroCardModel>(progress->battleDeck, progress->cards);
}

ProgressLevelPlayer::CardModels ProgressLevelPlayer::GetSpellsCards() const {
    return ModelsOfPlaces<progress::ProgressSpellCardModel>(progress->battleDeckSpellsCard, progress->spellsCards);
}

}  // namespace battle
