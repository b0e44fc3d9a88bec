/*
 * Fits an object to its layout group's preferred size, working from the children upwards.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    auto* group = GetComponent<LayoutGroup>();
    if (!rt || !group || !group->enabled()) return;
    // Only direct children are visited, so a deeper fitter is reached from here only through a
    // chain of enabled fitters with enabled groups.
    for (auto& c : gameObject()->Children())
        if (c->activeSelf())
            if (auto* f = c->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Apply();
    // Measured once, before either axis is set, so both axes use the same measurement.
    const Vector2 s = group->PreferredSize();
    if (_horizontal == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s.x);
    if (_vertical == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s.y);
}

}  // namespace engine
