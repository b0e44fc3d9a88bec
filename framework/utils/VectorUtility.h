#pragma once
// Geometry helpers: signed horizontal angles, points on a circle, screen points onto canvases, a ballistic
// launch velocity, component-wise products and random vectors. The world's up is +y; the horizontal
// plane is x-z; angles are in degrees.
#include <optional>

#include "engine/core/Math.h"
#include "framework/utils/IReadOnlyTransform.h"

namespace engine {
class Canvas;
}

namespace framework {

class VectorUtility {
public:
    // Multiplied component by component to drop the height of a vector.
    static constexpr engine::Vector3 VECTOR_XZ{1, 0, 1};

    // The angle from the point's facing to the target in the horizontal plane: 0 ahead, 180 behind,
    // -90 to the right and +90 to the left (x right, y up, z forward).
    static float GetAngleByAxisXZ(const IReadOnlyTransform& point, engine::Vector3 targetPosition);
    // The world position on the canvas under the screen point (pos.z is not used), on the canvas's plane.
    // A screen-space canvas: world = screen. A world-space canvas: through its camera (the one set on
    // it, else Camera::main()), in world units. The canvas's local (0, 0) when the point cannot be
    // projected onto the canvas (a zero scale, or a world-space canvas without a camera).
    static engine::Vector3 ScreenToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 pos);
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 pivot, float angle, float distance);
    // The launch velocity that reaches the target at the given elevation under a vertical gravity
    // (negative downward; the physics default). None when no speed at that elevation reaches it: a target
    // on or above the launch line, straight above or below the start, or no gravity to bend the path.
    static std::optional<engine::Vector3> CalcBallisticVelocity(engine::Vector3 from, engine::Vector3 target, float angleInDegrees,
                                                 float gravityY = -9.81f);
    static engine::Vector3 Multiply(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Scale(a, b); }
    // Each component a uniform draw from 0 to 1, both ends possible.
    static engine::Vector3 Random();
};

}  // namespace framework
