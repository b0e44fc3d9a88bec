#pragma once
// A saved list of records with unique int ids: hero cards, spell cards, chests, chest slots. Ids start at 0
// and are never handed out twice, also after a removal: maxId only grows and is saved with the list. A stored
// maxId below an id of the list (a damaged or hand-edited save) is raised to the highest id as the list loads
// (MendAfterLoad, called by the save engine), so Create never hands out an id already in use.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Record.h"
#include "progress/IIdentifiedItem.h"
#include "progress/RecordEvent.h"
#include "progress/SavedList.h"

namespace progress {

template <class TItem>
class IdentifiedItems {
public:
    int maxId = -1;  // the highest id ever handed out
    SavedList<TItem> _items;  // creation order

    const SavedList<TItem>& Items() const { return _items; }
    SavedList<TItem>& Items() { return _items; }

    // A new record with the next id, appended; onCreateNew is raised with it.
    TItem& Create() {
        ++maxId;
        TItem& item = _items.emplace_back();
        item.SetId(maxId);
        onCreateNew.Raise(item);
        return item;
    }
    // The first record with that id, or none.
    TItem* FindById(int id) {
        for (auto& item : _items)
            if (item.Id() == id) return &item;
        return nullptr;
    }
    const TItem* FindById(int id) const {
        for (const auto& item : _items)
            if (item.Id() == id) return &item;
        return nullptr;
    }
    // Removes the record FindById finds; false when no record has that id.
    bool RemoveById(int id) {
        for (auto it = _items.begin(); it != _items.end(); ++it)
            if (it->Id() == id) {
                _items.erase(it);
                return true;
            }
        return false;
    }

    engine::EventView<TItem&> OnCreateNew() { return onCreateNew.View(); }

    // After the list was read from a save: raises maxId to the highest id of the records when it is below it.
    // Says what it mended ("" when nothing).
    std::string MendAfterLoad() {
        int highest = maxId;
        for (const auto& item : _items) highest = std::max(highest, item.Id());
        if (highest == maxId) return {};
        const std::string said = "had maxId " + std::to_string(maxId) + " below its highest id " +
                                 std::to_string(highest) + "; maxId is raised to " + std::to_string(highest);
        maxId = highest;
        return said;
    }

    ENGINE_FIELDS(maxId, _items)

private:
    RecordEvent<TItem&> onCreateNew;
};

}  // namespace progress
