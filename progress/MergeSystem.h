#pragma once
// The bench behind the lobby's merge panel: three slots for saved hero card records of one hero and one tier,
// and the price of merging them. Merging is switched off: no price model is ever attached, so no merge takes
// place, and every placement writes "DISABLED" to the error log. The slots, their checks and the events work.
//
// The events belong to the class, not to one bench: the lobby subscribes when it is made and unsubscribes
// when it goes. Placing takes nothing out of the collection; the records stay in the progress's cards.
//
// The slots keep record ids, not addresses (SavedRecordLink): every use finds the record in the progress's
// cards again. A Load or a ResetProgress empties the bench before it replaces the records: the bench hears
// the progress's OnReplacingSections (through a subscription that ends with the bench) and clears itself as
// Clear does, each slot told with its record while that record still exists (when the progress object itself
// is made anew, the old records are gone before the bench hears the new load: the slots are told as none).
// A record removed from the cards while it sits in a slot makes GetBaseCardToMerge (and so Place) fail with
// "Undefined card in progress by Id <id>"; Clear still empties its slot, telling it as none.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/containers/EnumElementPair.h"
#include "progress/Progress.h"
#include "progress/SavedRecordLink.h"

namespace progress {

class MergeSystem {
public:
    using Card = Progress::Card;

    // The price of a merge: resource prices and whether the player can pay them all.
    class IPricesModel {
    public:
        virtual ~IPricesModel() = default;
        virtual const std::vector<framework::EnumElementPair<int>>& prices() const = 0;
        virtual bool IsEnought() const = 0;
    };

    static constexpr int NEED_ITEMS_TO_MERGE = 3;

    // An empty bench that empties itself whenever the progress is loaded or reset.
    MergeSystem();
    MergeSystem(const MergeSystem&) = delete;
    MergeSystem& operator=(const MergeSystem&) = delete;

    // Puts the record (one of the progress's cards) into the slot, replacing what was there. With a slot
    // already taken the record must have the tier ("Tiers not equals") and the hero ("Cards type not
    // equals") of the first taken slot's record.
    void Place(Card& card, int index);
    // Empties every slot in index order, telling each one (its record, or none) before it is emptied.
    void Clear();
    // Some taken slot holds the record with the id.
    bool IsExist(int id) const;
    // The first taken slot's record, or none.
    Card* GetBaseCardToMerge() const;
    // A price model is attached, every slot is taken and the price can be paid.
    bool IsCanMerge() const;
    // Fails with "Can not Merge" unless IsCanMerge.
    void Merge();

    const IPricesModel* PricesModel() const { return _pricesModel.get(); }

    static engine::EventView<Card&, int> OnPlaced() { return engine::EventView<Card&, int>(onPlaced()); }
    static engine::EventView<Card*, int> OnRemoveFromMerge() { return engine::EventView<Card*, int>(onRemoveFromMerge()); }
    static engine::EventView<Card&> OnCompletedMerge() { return engine::EventView<Card&>(onCompletedMerge()); }

private:
    static engine::Event<Card&, int>& onPlaced();
    static engine::Event<Card*, int>& onRemoveFromMerge();
    static engine::Event<Card&>& onCompletedMerge();

    // Clear before a load or a reset replaces the records; a listener's failure still leaves the bench empty.
    void LetGoOfRecords();

    std::array<std::optional<SavedRecordLink<Card>>, NEED_ITEMS_TO_MERGE> _cardsToMerge{};
    std::unique_ptr<IPricesModel> _pricesModel;
    engine::ScopedSubscription _onReplacingSections;
};

}  // namespace progress
