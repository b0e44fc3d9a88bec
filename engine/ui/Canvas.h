#pragma once
// A canvas: the root of a drawn UI tree, or a nested canvas inside one.
//  - A root canvas (no canvas above it) covers the screen: its rectangle is the screen divided by the
//    scale factor of its CanvasScaler, scaled back up, so world space under it is screen pixels.
//  - Canvases are drawn by sortingOrder, lowest first; equal orders keep hierarchy order. A nested canvas
//    with overrideSorting is drawn at its own sortingOrder among all canvases; without it, it is drawn as
//    part of its parent canvas, in hierarchy order.
//  - Only canvases with an enabled GraphicRaycaster receive pointer events.
#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class Canvas : public Behaviour {
public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    // The order this canvas is drawn at: its own for a root or an overriding canvas, else its parent's.
    int renderOrder() const;
    // UI units to screen pixels (from the root canvas's CanvasScaler; 1 without one).
    float scaleFactor() const;
    RectTransform* rectTransform() const;

    // Sizes a root canvas to the screen now (the UI graph does it every frame).
    void FitToScreen();
    // Runs layout and sizes every canvas now, as a frame would, so code can read rectangles at once.
    static void ForceUpdateCanvases();

    void OnEnable() override {
        if (isRootCanvas()) FitToScreen();
    }

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

}  // namespace engine
