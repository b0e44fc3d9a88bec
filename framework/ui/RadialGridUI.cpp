/*
 * Rebuilds the arc from the current child list on each call, so a child added, hidden or about to
 * be destroyed changes the layout at the next one.
 */
#include "framework/ui/RadialGridUI.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace framework {

float RadialGridUI::BaseAngle(ChildsAligments aligment) {
    switch (aligment) {
        case ChildsAligments::TopMiddle:
            return 85;
        case ChildsAligments::RightMiddle:
            return 0;
        case ChildsAligments::BottomMiddle:
            return -90;
        case ChildsAligments::LeftMiddle:
            return -180;
    }
    throw std::logic_error("Undefined type: " + engine::Enum<ChildsAligments>::Name(aligment));
}

void RadialGridUI::DoGroup() {
    std::vector<engine::RectTransform*> children;
    for (auto& child : gameObject()->Children())
        if (child->activeSelf() && !child->IsDestroyPending())
            if (auto* rt = dynamic_cast<engine::RectTransform*>(child->transform())) children.push_back(rt);
    const float n = static_cast<float>(children.size());
    // As k starts at 1, three children with step 10 and base 85 start from 70 and stand at 80, 90
    // and 100 degrees.
    _startRotation = BaseAngle(childsAligment) - stepRotation * 0.5f * n;
    int k = 0;
    for (auto* rt : children) {
        ++k;
        _child = rt;
        const float angle = (_startRotation + stepRotation * static_cast<float>(k)) * engine::Mathf::Deg2Rad;
        const engine::Vector2 position{std::cos(angle) * distance, std::sin(angle) * distance};
        rt->SetAnchoredPosition(position);
        if (!rotateToPivot) continue;
        engine::Vector2 toCentre = -position;
        const float length = toCentre.Magnitude();
        // At distance 0 there is no direction to the centre, and the zero vector avoids a division
        // by zero.
        toCentre = length > 0.00001f ? toCentre / length : engine::Vector2{};
        const float a = std::atan2(toCentre.y, toCentre.x) * engine::Mathf::Rad2Deg;
        // Taking off 90 points the child's up axis, not its right one, at the centre: a child at
        // 90 degrees gets -180 plus the offset.
        rt->SetLocalRotation(a + rotateOffsetToPivot - 90);
    }
    _child.Reset();
}

}  // namespace framework
