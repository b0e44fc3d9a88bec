#pragma once
// A pool of clones of one object template (the designer's prefab, by registered name): Get hands out the
// first item not in use, in order of making, and makes one more clone (at the scene root) when all are in
// use. Items return themselves with SetUnUse; the pool never destroys them, so it grows to the largest
// number in use at one time. Items whose objects were destroyed (with their scene) are forgotten.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace framework {

template <class TItem>
class Pool {
public:
    Pool() = default;
    explicit Pool(std::string prefab) : _prefab(std::move(prefab)) {}

    TItem* Get() {
        std::erase_if(_items, [](const engine::Ref<TItem>& r) { return !r; });
        for (auto& r : _items) {
            TItem* item = r.TryGet();
            if (!item->IsUsing() && !item->IsDestroyPending()) return Use(item);
        }
        engine::GameObject* clone = engine::Instantiate(_prefab);
        TItem* item = clone->GetComponent<TItem>();
        if (!item) {
            engine::Destroy(clone);
            throw std::logic_error("Pool: the template " + _prefab + " has no pooled item on it");
        }
        _items.emplace_back(item);
        return Use(item);
    }

    const std::string& Prefab() const { return _prefab; }
    void SetPrefab(std::string prefab) { _prefab = std::move(prefab); }
    int Count() const { return static_cast<int>(_items.size()); }

    ENGINE_FIELDS(_prefab)

private:
    static TItem* Use(TItem* item) {
        item->SetUse();
        return item;
    }

    std::string _prefab;
    std::vector<engine::Ref<TItem>> _items;
};

}  // namespace framework
