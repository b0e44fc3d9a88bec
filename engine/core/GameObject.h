#pragma once
// A named object of a scene: an active flag, a parent and ordered children, a transform and an ordered
// list of components. Parents own their children, and the world owns the roots.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
public:
    // Makes an empty object under `parent` (or a root of the active scene) in the current world.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The same with a transform of another kind (RectTransform for UI objects).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, GameObject* parent = nullptr) {
        return CreateImpl(std::move(name), parent, std::make_unique<TTransform>());
    }
    // Finds an active object by a path of names from the roots ("Canvas/Panel/Button").
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // The layer (0 to 31) that physics filters and cameras use; 0 is the default layer.
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyPending() const { return _destroyPending; }
    bool IsDying() const override { return _destroyPending || !IsAlive(); }

    Transform* transform() const { return _transform; }
    GameObject* parent() const { return _parent; }
    // Moves this object under `parent` (nullptr: to the roots), last among its new siblings. By default it
    // stays where it is in the world: its world position, rotation and scale are kept and its local ones
    // recomputed. With `worldPositionStays = false` its local position, rotation and scale are kept (it moves
    // with its new parent): what UI placed by its local layout, builders and pools usually mean.
    // Throws std::logic_error for a parent below this object, and when this object or the new parent is
    // queued for destruction (Destroy was called on it or an ancestor): a dying tree is not taken apart.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by a path of names ("Panel/Button"), active or not.
    GameObject* FindChild(std::string_view path) const;
    // This object's path of names from its root.
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyPending) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyPending) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : _children)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (auto* g = this; g; g = g->_parent)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* CreateImpl(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : _children) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    bool _survivesLoads = false;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
