/*
 * Stateless geometry over engine vectors. The angle and the ballistic velocity first flatten their
 * input onto x-z through Multiply and treat height separately, while the circle helper works in
 * x-y. Trigonometry runs in double and is narrowed to float for the result.
 */
#include "framework/utils/VectorUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace framework {
namespace {
float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

float VectorUtility::GetAngleByAxisXZ(const IReadOnlyTransform& point, engine::Vector3 targetPosition) {
    const engine::Vector3 d = Multiply(targetPosition - point.Position(), VECTOR_XZ);
    const engine::Vector3 f = Multiply(point.Forward(), VECTOR_XZ);
    const double lengths = static_cast<double>(d.Magnitude()) * f.Magnitude();
    float angle = 0;
    // A target straight above or below the point, or a vertical facing, has no horizontal
    // direction; the angle then stays 0 instead of dividing by zero.
    if (lengths >= 1e-15) {
        // Rounding can push the ratio slightly past 1, where acos returns NaN.
        const double ratio = std::clamp(Dot(d, f) / lengths, -1.0, 1.0);
        angle = static_cast<float>(std::acos(ratio) * 180.0 / 3.14159265358979323846);
    }
    // The y part of the cross product gives the side. Facing (0, 0, 1) with the target at (1, 0,
    // 0) from the point gives -1, so the result is -90; exactly behind gives 0 and so +180.
    const float crossY = d.z * f.x - d.x * f.z;
    return crossY >= 0 ? angle : -angle;
}

engine::Vector3 VectorUtility::ScreenToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 pos) {
    // The canvas's rectangle maps screen points through the canvas's camera when it is in world space.
    const engine::RectTransform* rect = canvas.rectTransform();
    engine::Vector2 local{0, 0};
    // A canvas without a rectangle takes the same fallback to the local origin as a failed
    // projection.
    if (!rect || !rect->ScreenPointToLocalPoint({pos.x, pos.y}, local)) local = {0, 0};
    return canvas.transform()->LocalToWorld({local.x, local.y, 0});
}

// The circle lies in the x-y plane and the pivot's z is kept: pivot (1, 2, 3), angle 90 and
// distance 2 give (1, 4, 3).
engine::Vector3 VectorUtility::RotatePointAroundPivot(engine::Vector3 pivot, float angle, float distance) {
    const double a = angle * 3.14159265358979323846 / 180.0;
    return pivot + engine::Vector3(static_cast<float>(distance * std::cos(a)), static_cast<float>(distance * std::sin(a)), 0);
}

// Solves the trajectory for the squared speed, then splits that speed into a horizontal and a
// vertical part. A level target 10 away at 45 degrees under -9.81 gives -981 / -10 = 98.1, a speed
// of about 9.9, or about 7 along each part.
std::optional<engine::Vector3> VectorUtility::CalcBallisticVelocity(engine::Vector3 from, engine::Vector3 target,
                                                                    float angleInDegrees, float gravityY) {
    const engine::Vector3 h = Multiply(target - from, VECTOR_XZ);
    const double distance = h.Magnitude();
    const double dy = target.y - from.y;
    const double theta = angleInDegrees * 3.14159265358979323846 / 180.0;
    const double cosT = std::cos(theta);
    // y(x) = x tan(theta) + g x^2 / (2 v^2 cos^2(theta)) passes the target for one v^2, which must be positive:
    // under a downward gravity the target lies below the launch line.
    const double speedSquared = distance * distance * gravityY / (2 * cosT * cosT * (dy - distance * std::tan(theta)));
    // Must come before the square root and the division by distance. The negated comparisons also
    // reject NaN, which a plain "<= 0" would let through.
    if (!(distance > 0) || !std::isfinite(speedSquared) || !(speedSquared > 0)) return std::nullopt;
    const double speed = std::sqrt(speedSquared);
    // Along h, pitched up by the angle.
    const engine::Vector3 flat = h / static_cast<float>(distance);
    const engine::Vector3 direction = flat * static_cast<float>(cosT) + engine::Vector3(0, static_cast<float>(std::sin(theta)), 0);
    const engine::Vector3 velocity = direction * static_cast<float>(speed);
    // The speed was finite as a double, but the float components can still overflow.
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(velocity.z)) return std::nullopt;
    return velocity;
}

engine::Vector3 VectorUtility::Random() {
    const float x = engine::Random::value(), y = engine::Random::value(), z = engine::Random::value();
    return {x, y, z};
}

}  // namespace framework
