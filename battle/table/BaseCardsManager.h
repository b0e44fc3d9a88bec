#pragma once
// A container of card objects in order of entry, forwarding their pointer events: the base of the two hands
// and of the battle area.
#include <vector>

#include "battle/cards/AbstractCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"

namespace battle {

class BaseCardsManager : public engine::Behaviour {
public:
    engine::EventView<AbstractCard*> OnPointerDown() { return engine::EventView<AbstractCard*>(onPointerDown); }
    engine::EventView<AbstractCard*> OnPointerUp() { return engine::EventView<AbstractCard*>(onPointerUp); }
    engine::EventView<AbstractCard*> OnAdded() { return engine::EventView<AbstractCard*>(onAdded); }
    engine::EventView<AbstractCard*> OnRemoved() { return engine::EventView<AbstractCard*>(onRemoved); }

    // Stops forwarding the card's pointer events, takes it out of the list, then onRemoved; a card that is
    // not held changes nothing and raises nothing.
    virtual void Remove(AbstractCard* card);
    // Forwards the card's pointer events, appends it, then onAdded.
    virtual void Add(AbstractCard* card);
    // The contained cards in order of entry (a card whose object is gone is left out).
    std::vector<AbstractCard*> GetCards() const;
    // Walks the contained cards of GetCards in place, without a list; visit must not add or remove cards.
    template <class Visit>
    void ForEachCard(Visit&& visit) const {
        for (const Entry& e : _cards)
            if (auto* card = e.card.TryGet()) visit(card);
    }
    int Count() const;
    bool Contains(const AbstractCard* card) const;

protected:
    void OnDestroy() override;

private:
    struct Entry {
        engine::Ref<AbstractCard> card;
        engine::ScopedSubscription down;
        engine::ScopedSubscription up;
    };

    engine::Event<AbstractCard*> onPointerDown;
    engine::Event<AbstractCard*> onPointerUp;
    engine::Event<AbstractCard*> onAdded;
    engine::Event<AbstractCard*> onRemoved;
    std::vector<Entry> _cards;
};

}  // namespace battle
