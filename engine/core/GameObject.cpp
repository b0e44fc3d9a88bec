/*
 * Builds and edits the tree of objects that a world holds. Each object is owned by a unique_ptr in
 * its parent's child list, or in the world's root list when it has no parent, so moving one means
 * handing that pointer from list to list. Path lookups walk down these lists by name, while
 * changes of parent or activity are passed on to the current World.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name)) {
    // The raw pointer is taken before the move below empties the unique_ptr. The transform must
    // not be null, and it starts out as the first component.
    _transform = transform.get();
    _transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children go first, so that this object's own components still exist while the subtree is
    // torn down.
    _children.clear();
    _components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return CreateImpl(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::CreateImpl(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
    return World::Current().CreateObject(std::move(name), parent, std::move(transform));
}

namespace {
// Splits "a/b/c" into its first name and the rest.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    // "a/b/c" gives "a" and "b/c"; "a/" gives "a" and an empty rest, so it finds the same object
    // as "a".
    auto slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}
}  // namespace

GameObject* GameObject::Find(std::string_view path) {
    auto [head, rest] = SplitPath(path);
    for (auto* root : World::Current().Roots()) {
        if (root->name() != head || !root->activeInHierarchy()) continue;
        if (rest.empty()) return root;
        // FindChild ignores activity, so its result is tested here; on a miss the search goes on
        // with the next root of the same name.
        if (auto* found = root->FindChild(rest); found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    auto [head, rest] = SplitPath(path);
    for (auto& c : _children) {
        if (c->_name != head || c->_destroyPending) continue;
        if (rest.empty()) return c.get();
        // A dead end doesn't stop the search: if two children are named "a" and only the second
        // holds "b", "a/b" is found through the second.
        if (auto* found = c->FindChild(rest)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return _children[static_cast<std::size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
    if (_parent) {
        auto& list = _parent->_children;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    auto roots = World::Current().Roots();
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : World::Current()._roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // Ownership is taken out first, as erasing a filled slot would destroy this object inside its
    // own method.
    auto self = std::move(*it);
    list.erase(it);
    // The index counts among the other siblings, as this object is already out of the list: in A,
    // B, C, moving A to 5 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A dying object goes with the tree it is in, and a dying parent takes nothing with it: moving either
    // would leave a root queued for destruction that never goes.
    if (_destroyPending)
        throw std::logic_error("Cannot move '" + _name + "' to another parent: it is queued for destruction");
    if (parent && parent->_destroyPending)
        throw std::logic_error("Cannot move '" + _name + "' under '" + parent->_name +
                               "': the new parent is queued for destruction");
    // Walks from the new parent up to its root. Meeting this object there, the parent itself
    // included, would close an ownership loop cut off from the roots.
    for (auto* p = parent; p; p = p->_parent)
        if (p == this) throw std::logic_error("Cannot parent an object to its own descendant");
    // The world values are read while the old parent is still in place; the local ones are worked
    // out from them after the move.
    const Vector3 worldPos = _transform->position();
    const float worldRot = _transform->rotation();
    const Vector3 worldScale = _transform->lossyScale();
    auto& world = World::Current();
    auto self = world.Detach(this);
    world.Adopt(std::move(self), parent);
    if (worldPositionStays) {
        // Scale as far as a product of axis scales can keep it (exactly unless a rotated parent is scaled
        // unevenly); a zero parent scale keeps the local scale of that axis.
        const Vector3 parentScale = parent ? parent->_transform->lossyScale() : Vector3{1, 1, 1};
        auto local = [](float w, float p) { return p == 0 ? w : w / p; };
        _transform->SetLocalScale(
            {local(worldScale.x, parentScale.x), local(worldScale.y, parentScale.y), local(worldScale.z, parentScale.z)});
        // A world rotation of 90 under a parent at 30 becomes a local 60; without a parent the
        // world rotation is stored as it is.
        _transform->SetLocalRotation(worldRot - (parent ? parent->_transform->rotation() : 0.f));
        _transform->SetPosition(worldPos);
    }
    _transform->OnParentChanged();
    // The object's own flag hasn't changed, but the new parent may differ in activity from the old
    // one.
    world.OnActiveChanged(this);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    World::Current().OnActiveChanged(this);
}

void GameObject::UpdateActiveInHierarchy() {
    // Reads the parent's stored result instead of walking up the tree, so a parent must be updated
    // before its children.
    _activeInHierarchy = _activeSelf && (!_parent || _parent->_activeInHierarchy);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    if (dynamic_cast<Transform*>(c.get())) throw std::logic_error("An object has exactly one transform");
    auto& world = World::Current();
    c->_gameObject = this;
    c->_creationOrder = world._nextCreationOrder++;
    c->_destroyPending = _destroyPending;  // added to a dying object: it dies with it, and gets no calls
    // Kept for the registration below, since the move into the list leaves c empty.
    Component* raw = c.get();
    _components.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) world.RegisterBehaviour(b);
}

}  // namespace engine
