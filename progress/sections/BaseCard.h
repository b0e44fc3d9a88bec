#pragma once
// The owned cards: one saved record per hero card (Card) and per spell card (SpellCard), with its tier and the
// copies collected and not yet spent on upgrades, kept in lists with unique ids.
#include "data/enums/Cards.h"
#include "data/enums/SpellsCards.h"
#include "engine/core/Record.h"
#include "progress/IIdentifiedItem.h"
#include "progress/IdentifiedItems.h"
#include "progress/RecordEvent.h"

namespace progress {

template <class T>
class BaseCard : public IIdentifiedItem {
public:
    static constexpr int UNDEFINED_ID = -1;
    static constexpr int DEFAULT_TIER = 1;

    int _id = UNDEFINED_ID;
    T type{};
    int tier = DEFAULT_TIER;
    int quantity = 0;  // copies not yet spent; the record stays at 0

    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }

    // One tier up, then onUpgrade; the card models check and pay for it.
    void Upgrade() {
        ++tier;
        onUpgrade.Raise();
    }
    engine::EventView<> OnUpgrade() { return onUpgrade.View(); }

    ENGINE_FIELDS(_id, type, tier, quantity)

private:
    RecordEvent<> onUpgrade;
};

class Card : public BaseCard<data::Cards> {};
class SpellCard : public BaseCard<data::SpellsCards> {};

// A list of owned cards of one kind, at most one record per card.
template <class TCard, class TType>
class BaseCardsIdentifiedItems : public IdentifiedItems<TCard> {
public:
    TCard* FindBy(TType type) {
        for (auto& card : this->_items)
            if (card.type == type) return &card;
        return nullptr;
    }
    const TCard* FindBy(TType type) const {
        for (const auto& card : this->_items)
            if (card.type == type) return &card;
        return nullptr;
    }
    // The card's record (made with the next id when there is none) with `quantity` more copies.
    TCard& Add(TType type, int quantity = 1) {
        TCard* card = FindBy(type);
        if (!card) {
            card = &this->Create();
            card->type = type;
        }
        card->quantity += quantity;
        return *card;
    }
};

class CardsIdentifiedItems : public BaseCardsIdentifiedItems<Card, data::Cards> {};
class SpellsCardsIdentifiedItems : public BaseCardsIdentifiedItems<SpellCard, data::SpellsCards> {};

}  // namespace progress
