#pragma once
// Position, rotation (about the z axis, in degrees) and scale of a GameObject relative to its parent.
// The hierarchy itself lives on the GameObject; the Transform forwards to it for convenience.
// RectTransform (UI) derives from this and computes its local position from anchors.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    virtual Vector3 localPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 p) { _localPosition = p; }
    float localRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    Vector3 position() const { return LocalToWorld({0, 0, 0}); }
    void SetPosition(Vector3 world);
    float rotation() const;
    Vector3 lossyScale() const;

    // Maps a point between this transform's local space and the world.
    Vector3 LocalToWorld(Vector3 local) const;
    Vector3 WorldToLocal(Vector3 world) const;
    // Maps a point of this transform's local space into its parent's space.
    Vector3 LocalToParent(Vector3 local) const;
    Vector3 ParentToLocal(Vector3 p) const;

    Transform* parent() const;
    // GameObject::SetParent: keeps the world position, rotation and scale unless told otherwise.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Called after the parent changed (RectTransform recomputes its layout).
    virtual void OnParentChanged() {}

private:
    Vector3 _localPosition{};
    float _localRotation = 0;
    Vector3 _localScale{1, 1, 1};
};

}  // namespace engine
