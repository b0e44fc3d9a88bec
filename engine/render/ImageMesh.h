#pragma once
// The triangles of an Image in its local space with texture coordinates: the whole rectangle (Simple),
// nine slices by the sprite's border (Sliced), or the filled part (Filled: horizontal, vertical, or a
// radial sweep about a corner, an edge's middle or the centre).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Image;

struct MeshVertex {
    Vector2 position;
    Vector2 uv;  // 0..1, v downwards (texture rows)
};

class ImageMesh {
public:
    // `spriteSize` is the picture's size in pixels (0 when there is none).
    static void Build(const Image& image, const Rect& rect, Vector2 spriteSize,
                      std::vector<MeshVertex>& vertices, std::vector<int>& indices);
};

}  // namespace engine
