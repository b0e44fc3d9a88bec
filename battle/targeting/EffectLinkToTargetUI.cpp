/*
 * Stretches and turns a line so that it reaches from the panel's position to the end marker.
 */
#include "battle/targeting/EffectLinkToTargetUI.h"

#include <cmath>

namespace battle {

void EffectLinkToTargetUI::SetTarget(engine::Vector2 targetPosition) {
    auto* pointTo = _pointTo.TryGet();
    if (!pointTo) return;
    pointTo->SetPosition({targetPosition.x, targetPosition.y, 0});
    DrawLine();
}

void EffectLinkToTargetUI::DrawLine() {
    auto* pointTo = _pointTo.TryGet();
    auto* line = _line.TryGet();
    if (!pointTo || !line) return;
    line->SetPosition(transform()->position());
    const engine::Vector2 anchored = pointTo->anchoredPosition();
    const float length = std::sqrt(anchored.x * anchored.x + anchored.y * anchored.y);
    line->SetSizeDelta({line->sizeDelta().x, length});
    const engine::Vector3 p = transform()->WorldToLocal(pointTo->position());
    constexpr float kRadToDeg = 180.f / 3.14159265358979f;
    // The angle is taken from the upward axis, hence atan2(x, y): a marker at (1, 1) gives -45
    // degrees, one straight up gives 0.
    line->SetLocalRotation(-std::atan2(p.x, p.y) * kRadToDeg);
}

}  // namespace battle
