#pragma once
// Where text sits in its rectangle (and where layout groups put their children).
namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along x (left to right) and y (bottom to top) for an anchor.
inline float AnchorX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float AnchorY(TextAnchor a) { return 1.f - static_cast<int>(a) / 3 * 0.5f; }

}  // namespace engine
