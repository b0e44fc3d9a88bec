#pragma once
// The battle deck: four hero places (BattleDeck) and two spell-card places (SpellsCardsBattleDeck). A place
// holds the record id of an owned card (of `cards` or of `spellsCards`), or -1 when free.
#include <vector>

#include "engine/core/Record.h"
#include "progress/RecordEvent.h"
#include "progress/SavedList.h"

namespace progress {

class PlaceCard {
public:
    int progressCardId = -1;  // -1: free

    bool IsBusy() const { return progressCardId != -1; }
    // Puts a card record id into the place, then raises onPlaced with it.
    void Place(int cardId);
    // Frees the place, then raises onClear.
    void Clear();

    // The places whose IsBusy equals mustBusy, in order.
    template <class Places>
    static std::vector<PlaceCard*> FilterBusy(Places& places, bool mustBusy) {
        std::vector<PlaceCard*> out;
        for (auto& place : places)
            if (place.IsBusy() == mustBusy) out.push_back(&place);
        return out;
    }

    engine::EventView<> OnClear() { return onClear.View(); }
    engine::EventView<int> OnPlaced() { return onPlaced.View(); }

    ENGINE_FIELDS(progressCardId)

private:
    RecordEvent<> onClear;
    RecordEvent<int> onPlaced;
};

class BattleDeck {
public:
    virtual ~BattleDeck() = default;
    BattleDeck() = default;
    BattleDeck(const BattleDeck&) = default;
    BattleDeck& operator=(const BattleDeck&) = default;
    BattleDeck(BattleDeck&&) = default;
    BattleDeck& operator=(BattleDeck&&) = default;

    // How many places the deck has once the start-up reconciliation has run.
    virtual int Capacity() const { return 4; }

    const SavedList<PlaceCard>& CardPlaces() const { return _cardPlaces; }
    // The places that hold a card, or that are free, in place order.
    std::vector<PlaceCard*> GetBusyPlaces() { return PlaceCard::FilterBusy(_cardPlaces, true); }
    std::vector<PlaceCard*> GetFreePlaces() { return PlaceCard::FilterBusy(_cardPlaces, false); }
    // The first place holding that card record id (-1 finds the first free place), or none.
    PlaceCard* Find(int cardId);
    bool IsExist(int cardId) { return Find(cardId) != nullptr; }
    // Start-up reconciliation: as many places as Capacity (free places appended, or the last removed).
    void ModifyByConfig();

    SavedList<PlaceCard> _cardPlaces;

    ENGINE_FIELDS(_cardPlaces)
};

class SpellsCardsBattleDeck : public BattleDeck {
public:
    int Capacity() const override { return 2; }
};

}  // namespace progress
