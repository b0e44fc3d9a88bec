#pragma once
// Alpha, interactability and raycast blocking for a whole subtree. Groups multiply down the hierarchy
// (alpha multiplies, the two flags combine with "and") unless a group ignores its parent groups.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = Mathf::Clamp01(a); }
    // False: no Selectable below reacts to the pointer (they show their disabled colour).
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    // False: nothing below is hit by the pointer; what lies underneath gets the events instead.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    // Whether the groups on this object and above let Selectables react.
    static bool AllowsInteraction(const class GameObject* go);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
