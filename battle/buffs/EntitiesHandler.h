#pragma once
// An owned list of entities in order of addition with added and removed events: the base of a hero card's
// buffs handler and auras handler.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace battle {

template <class TEntity>
class EntitiesHandler {
public:
    virtual ~EntitiesHandler() = default;

    // Appends the entity, then raises onAdded with it.
    virtual void Add(std::shared_ptr<TEntity> entity) {
        TEntity* raw = entity.get();
        _items.push_back(std::move(entity));
        onAdded.Invoke(raw);
    }
    // Removes the entity; raises onRemoved with it only when it was listed. The entity lives until the
    // raise is over.
    virtual void Remove(TEntity* entity) {
        auto it = std::find_if(_items.begin(), _items.end(), [entity](const auto& e) { return e.get() == entity; });
        if (it == _items.end()) return;
        std::shared_ptr<TEntity> keep = std::move(*it);
        _items.erase(it);
        onRemoved.Invoke(keep.get());
    }
    // While the list is not empty, Remove of its first item.
    void RemoveAll() {
        while (!_items.empty()) Remove(_items.front().get());
    }

    const std::vector<std::shared_ptr<TEntity>>& Items() const { return _items; }

    engine::EventView<TEntity*> OnAdded() { return engine::EventView<TEntity*>(onAdded); }
    engine::EventView<TEntity*> OnRemoved() { return engine::EventView<TEntity*>(onRemoved); }

protected:
    std::vector<std::shared_ptr<TEntity>> _items;

private:
    engine::Event<TEntity*> onAdded;
    engine::Event<TEntity*> onRemoved;
};

}  // namespace battle
