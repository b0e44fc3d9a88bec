/*
 * Helpers shared by the layout groups: which children take part, what size each prefers, and how a
 * top-left offset becomes an anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& c : gameObject()->Children()) {
        if (!c->activeSelf() || c->IsDestroyPending()) continue;
        auto* rt = dynamic_cast<RectTransform*>(c->transform());
        if (!rt) continue;
        if (auto* le = c->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout()) continue;
        out.push_back(rt);
    }
    return out;
}

Vector2 LayoutGroup::PreferredSizeOf(const RectTransform* child) {
    Vector2 s = child->sizeDelta();
    // With separate anchors sizeDelta is relative to the span between them, so the actual size is
    // read instead.
    if (child->anchorMin() != child->anchorMax()) s = child->size();
    if (auto* le = child->gameObject()->GetComponent<LayoutElement>(); le && le->enabled()) {
        if (le->preferredWidth() >= 0) s.x = le->preferredWidth();
        if (le->preferredHeight() >= 0) s.y = le->preferredHeight();
    }
    return s;
}

void LayoutGroup::PlaceChild(RectTransform* child, Vector2 offset, Vector2 size) {
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(size);
    const Vector2 pivot = child->pivot();
    // The anchored position locates the pivot with y upwards: offset (10, 20), size 100 by 50 and
    // a centred pivot give (60, -45).
    child->SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1 - pivot.y) * size.y)});
}

}  // namespace engine
