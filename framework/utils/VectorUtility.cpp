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
    if (lengths >= 1e-15) {
        const double ratio = std::clamp(Dot(d, f) / lengths, -1.0, 1.0);
        angle = static_cast<float>(std::acos(ratio) * 180.0 / 3.14159265358979323846);
    }
    const float crossY = d.z * f.x - d.x * f.z;
    return crossY >= 0 ? angle : -angle;
}

engine::Vector3 VectorUtility::ScreenToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 pos) {
    // The canvas's rectangle maps screen points through the canvas's camera when it is in world space.
    const engine::RectTransform* rect = canvas.rectTransform();
    engine::Vector2 local{0, 0};
    if (!rect || !rect->ScreenPointToLocalPoint({pos.x, pos.y}, local)) local = {0, 0};
    return canvas.transform()->LocalToWorld({local.x, local.y, 0});
}

engine::Vector3 VectorUtility::RotatePointAroundPivot(engine::Vector3 pivot, float angle, float distance) {
    const double a = angle * 3.14159265358979323846 / 180.0;
    return pivot + engine::Vector3(static_cast<float>(distance * std::cos(a)), static_cast<float>(distance * std::sin(a)), 0);
}

engine::Vector3 VectorUtility::CalcBallisticVelocity(engine::Vector3 from, engine::Vector3 target,
                                                     float angleInDegrees, float gravityY) {
    const engine::Vector3 h = Multiply(target - from, VECTOR_XZ);
    const double distance = h.Magnitude();
    const double dy = target.y - from.y;
    const double theta = angleInDegrees * 3.14159265358979323846 / 180.0;
    const double cosT = std::cos(theta);
    const double speed =
        std::sqrt(std::fabs(distance * distance * gravityY / (2 * cosT * cosT * (dy - distance * std::tan(theta)))));
    // Along h, pitched up by the angle.
    const engine::Vector3 flat = distance > 0 ? h / static_cast<float>(distance) : engine::Vector3(0, 0, 1);
    const engine::Vector3 direction = flat * static_cast<float>(cosT) + engine::Vector3(0, static_cast<float>(std::sin(theta)), 0);
    return direction * static_cast<float>(speed);
}

engine::Vector3 VectorUtility::Random() {
    const float x = engine::Random::value(), y = engine::Random::value(), z = engine::Random::value();
    return {x, y, z};
}

}  // namespace framework
