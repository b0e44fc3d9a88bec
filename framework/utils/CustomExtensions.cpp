/*
 * Implements the helpers that need no template: stopping a coroutine, setting one coordinate of a
 * transform, rotating a point, and trimming or comparing text.
 */
#include "framework/utils/CustomExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace framework {

bool CustomExtensions::TryStopCorutine(engine::Behaviour* host, const engine::CoroutineHandle& handle) {
    // True means that a stop was requested, not that the sequence was still running.
    if (handle.IsEmpty() || !host) return false;
    host->StopCoroutine(handle);
    return true;
}

void CustomExtensions::SetX(engine::Transform* transform, float x) {
    // SetPosition takes a whole vector, so the other two coordinates are read first and written
    // back.
    auto p = transform->position();
    transform->SetPosition({x, p.y, p.z});
}
void CustomExtensions::SetY(engine::Transform* transform, float y) {
    auto p = transform->position();
    transform->SetPosition({p.x, y, p.z});
}
void CustomExtensions::SetZ(engine::Transform* transform, float z) {
    auto p = transform->position();
    transform->SetPosition({p.x, p.y, z});
}

engine::Vector2 CustomExtensions::RotatePoint(engine::Vector2 pointToRotate, engine::Vector2 centerPoint,
                                              float angleInDegrees) {
    const double a = angleInDegrees * (3.14159265358979323846 / 180.0);
    const double dx = pointToRotate.x - centerPoint.x, dy = pointToRotate.y - centerPoint.y;
    // The standard plane rotation of the offset from the centre: (1, 0) about (0, 0) by 90 degrees
    // gives (0, 1).
    return {static_cast<float>(centerPoint.x + dx * std::cos(a) - dy * std::sin(a)),
            static_cast<float>(centerPoint.y + dx * std::sin(a) + dy * std::cos(a))};
}

std::string& CustomExtensions::TrimEnd(std::string& builder) {
    while (!builder.empty() && std::isspace(static_cast<unsigned char>(builder.back()))) builder.pop_back();
    return builder;
}

bool CustomExtensions::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing lengths first keeps the index valid for both texts in the loop below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace framework
