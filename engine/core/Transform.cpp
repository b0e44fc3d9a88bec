/*
 * Maps points between an object's local space, its parent's space and the world, and forwards
 * hierarchy calls to the GameObject. World values are not cached: they are worked out by walking
 * the parent links, so a moved parent shows at once and the cost grows with depth. The two
 * single-step mappings carry the longer ones.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// Scales, then rotates, then offsets. With scale 2, rotation 90 and origin (5, 0), the point (1,
// 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 Transform::LocalToParent(Vector3 p) const {
    const float rad = _localRotation * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const float x = p.x * _localScale.x, y = p.y * _localScale.y;
    const Vector3 o = localPosition();
    return {o.x + x * c - y * s, o.y + x * s + y * c, o.z + p.z * _localScale.z};
}

Vector3 Transform::ParentToLocal(Vector3 p) const {
    const Vector3 o = localPosition();
    const float dx = p.x - o.x, dy = p.y - o.y;
    const float rad = -_localRotation * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    const float x = dx * c - dy * s, y = dx * s + dy * c;
    auto safe = [](float v) { return v == 0 ? 1e-6f : v; };
    return {x / safe(_localScale.x), y / safe(_localScale.y), (p.z - o.z) / safe(_localScale.z)};
}

Vector3 Transform::LocalToWorld(Vector3 local) const {
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent()) p = t->LocalToParent(p);
    return p;
}

Vector3 Transform::WorldToLocal(Vector3 world) const {
    // The outermost parent has to be undone first, so the recursion climbs to the root before it
    // converts anything.
    if (auto* par = parent()) return ParentToLocal(par->WorldToLocal(world));
    return ParentToLocal(world);
}

void Transform::SetPosition(Vector3 world) {
    const Vector3 inParent = parent() ? parent()->WorldToLocal(world) : world;
    SetLocalPosition(inParent);
}

float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent()) r += t->_localRotation;
    return r;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* t = parent(); t; t = t->parent()) s = Vector3::Scale(s, t->_localScale);
    return s;
}

// Null for a root object, which is what ends the upward walks above.
Transform* Transform::parent() const {
    auto* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
    auto* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    auto* c = gameObject()->FindChild(path);
    return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject()->SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(1 << 30); }

}  // namespace engine
