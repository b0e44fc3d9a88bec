/*
 * Climbs from an object to its root: an enabled group's own refusal is tested before its ignore
 * flag, so ignoring parents never overrides it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (auto* g = go; g; g = g->parent()) {
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->_interactable) return false;
            if (group->_ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
