#pragma once
// The UI as drawn this frame: one walk over the active objects under canvases runs the layout (canvas
// sizes, content size fitters, layout groups), then records every element with its world transform,
// clip rectangle and inherited alpha, and the graphics in drawing order. Pointer raycasts, the renderer
// and the automation driver all read it. It describes the objects as they were at the last Build: rebuild
// before use in a new frame. When a recorded RectTransform or Graphic is freed the graph empties itself,
// so nothing can reach a freed object through it (a raycast then hits nothing until the next Build).
//
// Drawing order: world-space canvases first, beneath every screen-space one; among each kind, canvases
// by their render order (lowest first; ties in hierarchy order); inside a
// canvas, hierarchy order (parents before children, siblings in order). Raycasts go the other way:
// the first hit is the topmost graphic.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Matrix2D.h"

namespace engine {

class World;
class GameObject;
class RectTransform;
class Graphic;
class Canvas;

struct UIElement {
    RectTransform* rect = nullptr;  // the element (objects without a RectTransform are not recorded)
    Graphic* graphic = nullptr;     // the enabled graphic on it, if any
    Matrix2D world;                 // local to screen (through the camera on a world-space canvas)
    Rect localRect;                 // its rectangle in local space
    Rect clip;                      // screen-space clip of the masks above (when clipped)
    bool clipped = false;
    float alpha = 1;             // product of the CanvasGroup alphas above
    bool blocksRaycasts = true;  // the CanvasGroups above let the pointer hit it
    bool raycastable = false;    // its canvas has an enabled GraphicRaycaster
    float alphaThreshold = 0;
    int batch = 0;       // the canvas batch it is drawn in
    int parent = -1;     // index of the parent element
    int subtreeEnd = 0;  // one past the last descendant (elements are in hierarchy order)
    int drawIndex = -1;  // position among the drawn graphics, -1 when it draws nothing
};

class UIGraph {
public:
    // The graph every system shares.
    static UIGraph& Shared();

    void Build(World& world);
    std::int64_t buildCount() const { return _builds; }

    const std::vector<UIElement>& elements() const { return _elements; }
    // Indices of elements with a graphic, in drawing order.
    const std::vector<int>& drawOrder() const { return _drawOrder; }
    // The element of an object in the last build, or nullptr.
    const UIElement* Find(const GameObject* go) const;
    int IndexOf(const GameObject* go) const;
    bool IsDescendant(int element, int ancestor) const {
        return element >= ancestor && element < _elements[static_cast<std::size_t>(ancestor)].subtreeEnd;
    }

    // Graphics under a screen point that the pointer can hit, topmost first.
    std::vector<int> RaycastAll(Vector2 screen) const;
    int Raycast(Vector2 screen) const;
    // Whether an element's graphic is hit at a screen point (raycast rules, ignoring what lies above).
    bool Hits(int element, Vector2 screen) const;

    void Clear();
    // Called by a RectTransform or Graphic as it is freed, with the build it was last recorded in.
    void Forget(std::int64_t recordedIn) {
        if (recordedIn == _builds) Clear();
    }

private:
    struct State {
        Matrix2D world;
        Rect rect;
        bool hasRect = false;
        Rect clip;
        bool clipped = false;
        float alpha = 1;
        bool blocks = true;
        bool raycastable = false;
        float alphaThreshold = 0;
        int batch = -1;
        int parent = -1;
        bool worldSpace = false;  // under a world-space root canvas
    };
    struct Batch {
        int order;
        bool worldSpace;
    };
    void Visit(GameObject* go, const State& parent);

    std::vector<UIElement> _elements;
    std::vector<Batch> _batches;
    std::vector<int> _drawOrder;
    std::int64_t _builds = 0;
};

}  // namespace engine
