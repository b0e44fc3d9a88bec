#pragma once
// A part attached to a GameObject. Plain components (Transform, data holders) have no lifecycle calls;
// scripts derive from Behaviour.
#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Creation order across the run; per-frame calls and creation calls follow it.
    std::uint64_t CreationOrder() const { return _creationOrder; }

    // Destroy was called on this component or its object; it goes at the end of the frame.
    bool IsDestroyPending() const { return _destroyPending; }
    bool IsDying() const override { return _destroyPending || !IsAlive(); }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    std::uint64_t _creationOrder = 0;
    bool _destroyPending = false;
};

}  // namespace engine
