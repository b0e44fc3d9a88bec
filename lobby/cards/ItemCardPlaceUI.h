#pragma once
// A place that shows one card: a place of the battle deck or of the merge bench. A tap on it tells the
// place; what is placed there is decided by its owner. For now it writes the card shown (or "Empty") into
// its caption; the card object comes later.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "lobby/cards/CardModelPtr.h"

namespace lobby {

class ItemCardPlaceUI : public engine::Behaviour {
public:
    static constexpr const char* EMPTY = "Empty";

    engine::EventView<> OnClick() { return engine::EventView<>(onClick); }

    // The place's index in its deck (set by the deck row); -1 for a place of no deck.
    int index = -1;

    // Designer wiring.
    void SetCaption(engine::Text* caption) { _caption = caption; }

    // Shows the card (std::invalid_argument for none).
    void PlaceCard(const CardModelPtr& cardModel);
    // Shows no card.
    void Clear();
    bool IsPlaced() const { return _isPlaced; }
    // The instance id of the card shown, -1 when empty.
    int PlacedCardId() const { return _placedCardId; }

    // The player taps the place.
    void Click() { onClick.Invoke(); }

private:
    engine::Event<> onClick;

    engine::Ref<engine::Text> _caption;
    bool _isPlaced = false;
    int _placedCardId = -1;
};

}  // namespace lobby
