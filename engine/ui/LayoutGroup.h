#pragma once
// The base of layout groups: each frame, before drawing and pointer events, a group places its active
// children (those without LayoutElement::ignoreLayout) inside its rectangle less its padding. Placed
// children are anchored at the group's top-left corner; their pivots are kept.
// Sizes: a child's preferred size is its LayoutElement's preferred width/height when set, else its
// current size.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(RectOffset p) { _padding = p; }
    TextAnchor childAlignment() const { return _alignment; }
    void SetChildAlignment(TextAnchor a) { _alignment = a; }

    // Places the children inside `rect` (this object's local rectangle).
    virtual void SetLayout(const Rect& rect) = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

    static Vector2 PreferredSizeOf(const RectTransform* child);

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rectangle with its top-left corner at `offset` (x right, y down from the group's
    // top-left corner) with the given size.
    static void PlaceChild(RectTransform* child, Vector2 offset, Vector2 size);

    RectOffset _padding;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
