#pragma once
// A UI list whose entries are clones of one object template placed under one parent (the place-holder):
// reward lists, a card's buffs and spell buttons, most lobby lists. Owners rebuild it with DestroyAll and
// one CreateNewItem per entry; the old objects go at the end of the frame, while Count and Items show only
// the new ones at once. Objects placed under the place-holder by hand are never touched.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Record.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace framework {

template <class T>
class IerarchyItems {
public:
    IerarchyItems() = default;
    // The place-holder and the name of the registered object template of an item.
    IerarchyItems(engine::Transform* placeHolder, std::string prefab)
        : _placeHolder(placeHolder), _prefab(std::move(prefab)) {}
    void Configure(engine::Transform* placeHolder, std::string prefab) {
        _placeHolder = placeHolder;
        _prefab = std::move(prefab);
    }

    // A clone of the template under the place-holder (its local layout kept), appended to the list.
    T* CreateNewItem() {
        engine::GameObject* go = engine::Instantiate(_prefab, _placeHolder->gameObject());
        T* item = go ? go->GetComponent<T>() : nullptr;
        if (!item) {
            if (go) engine::Destroy(go);
            throw std::logic_error("Template '" + _prefab + "' has no " + engine::ShortTypeName<T>());
        }
        _items.emplace_back(item);
        return item;
    }
    // Destroys the item's object (at the end of the frame) and removes it from the list at once.
    void DestroyAt(int index) {
        if (index < 0 || index >= Count())
            throw std::out_of_range("Index was out of range: " + std::to_string(index) + " of " +
                                    std::to_string(Count()));
        auto item = _items[static_cast<std::size_t>(index)];
        _items.erase(_items.begin() + index);
        if (auto* t = item.TryGet()) engine::Destroy(t->gameObject());
    }
    void DestroyAll() {
        while (!_items.empty()) DestroyAt(0);
    }
    int IndexOf(const T* element) const {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i] == element) return static_cast<int>(i);
        return -1;
    }
    int Count() const { return static_cast<int>(_items.size()); }
    std::vector<T*> Items() const {
        std::vector<T*> out;
        for (auto& i : _items) out.push_back(i.TryGet());
        return out;
    }
    engine::Transform* PlaceHolder() const { return _placeHolder.TryGet(); }

private:
    engine::Ref<engine::Transform> _placeHolder;
    std::string _prefab;
    std::vector<engine::Ref<T>> _items;
};

}  // namespace framework
