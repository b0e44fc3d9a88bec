/*
 * Build walks the object tree once, handing a State down by copy, and appends an element for each
 * RectTransform it reaches under a canvas. It then ranks the canvas batches and sorts the graphics
 * by rank into the drawing order that raycasts read backwards. Layout runs inside the same walk,
 * parents before children. Recorded objects are stamped with the build number, which is how
 * lookups and Forget tell current records from old ones.
 */
#include "engine/ui/UIGraph.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UIGraph& UIGraph::Shared() {
    // Never destroyed: objects freed during exit still tell it.
    static auto* g = new UIGraph;
    return *g;
}

// _builds is left alone, so stamps of the current build still match afterwards; IndexOf then
// relies on its bounds check against the empty list.
void UIGraph::Clear() {
    _elements.clear();
    _batches.clear();
    _drawOrder.clear();
}

void UIGraph::Build(World& world) {
    Clear();
    // Raised before the walk because Visit stamps objects with it; earlier stamps stop matching.
    ++_builds;
    for (auto* root : world.Roots()) Visit(root, State{});
    // Graphics in drawing order: batches by render order (stable: ties keep hierarchy order).
    std::vector<int> batchRank(_batches.size());
    {
        std::vector<int> idx(_batches.size());
        for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
        std::stable_sort(idx.begin(), idx.end(),
                         [&](int a, int b) {
                             // World-space canvases first (beneath), then the screen-space ones.
                             if (_batches[a].worldSpace != _batches[b].worldSpace) return _batches[a].worldSpace;
                             return _batches[a].order < _batches[b].order;
                         });
        // Turns the sorted list into a rank per batch: orders 5, 7, 0 of one kind sort to batches
        // 2, 0, 1, giving ranks 1, 2, 0.
        for (std::size_t r = 0; r < idx.size(); ++r)
            batchRank[static_cast<std::size_t>(idx[r])] = static_cast<int>(r);
    }
    for (std::size_t i = 0; i < _elements.size(); ++i)
        if (_elements[i].graphic) _drawOrder.push_back(static_cast<int>(i));
    // The list starts in hierarchy order and the sort is stable, so that order survives inside
    // each batch.
    std::stable_sort(_drawOrder.begin(), _drawOrder.end(), [&](int a, int b) {
        return batchRank[static_cast<std::size_t>(_elements[a].batch)] <
               batchRank[static_cast<std::size_t>(_elements[b].batch)];
    });
    for (std::size_t k = 0; k < _drawOrder.size(); ++k)
        _elements[static_cast<std::size_t>(_drawOrder[k])].drawIndex = static_cast<int>(k);
}

void UIGraph::Visit(GameObject* go, const State& parent) {
    if (!go->activeInHierarchy() || go->IsDestroyPending()) return;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    State s = parent;
    if (!rt) {
        // A plain object: carry its transform down; it is not an element itself.
        auto* t = go->transform();
        const Vector3 p = t->localPosition(), sc = t->localScale();
        s.world = parent.world * Matrix2D::TRS({p.x, p.y}, t->localRotation(), {sc.x, sc.y});
        // RectTransforms below resolve without a parent rectangle, while batch, clip and alpha
        // still pass through.
        s.hasRect = false;
        for (auto& c : go->Children()) Visit(c.get(), s);
        return;
    }
    const auto& parts = rt->UIParts();
    Canvas* canvas = parts.canvas.TryGet();
    if (canvas && !canvas->isActiveAndEnabled()) return;  // a disabled canvas hides its subtree
    const bool startsBatch = canvas && (parent.batch < 0 || canvas->overrideSorting());
    // A root canvas: sized to the screen, or in world space seen through its camera (no camera: unseen).
    Matrix2D toScreen;
    if (canvas && parent.batch < 0) {
        s.worldSpace = canvas->renderMode() == RenderMode::WorldSpace;
        if (!s.worldSpace)
            canvas->FitToScreen();
        else if (!canvas->WorldToScreenMatrix(toScreen))
            return;
    }
    // Runs before Resolve reads the anchors and size, so what it changes counts in this same
    // build.
    if (auto* f = parts.fitter.TryGet(); f && f->isActiveAndEnabled()) f->Apply();

    Rect local;
    Vector2 pos;
    RectTransform::Resolve(parent.hasRect ? &parent.rect : nullptr, rt->anchorMin(), rt->anchorMax(),
                           rt->pivot(), rt->anchoredPosition(), rt->sizeDelta(), local, pos);
    const Vector3 sc = rt->localScale();
    const float rot = rt->localRotation();
    const Matrix2D localM =
        rot == 0 ? Matrix2D{sc.x, 0, 0, sc.y, pos.x, pos.y} : Matrix2D::TRS(pos, rot, {sc.x, sc.y});
    // Applied right to left: local, parent, then camera. Only a root canvas sets toScreen and
    // children inherit the product, so the camera step is applied once.
    s.world = toScreen * parent.world * localM;
    s.rect = local;
    s.hasRect = true;

    if (startsBatch) {
        _batches.push_back({canvas->sortingOrder(), s.worldSpace});
        s.batch = static_cast<int>(_batches.size()) - 1;
    }
    if (canvas) {
        // Graphics are hit only through the raycaster of their nearest canvas.
        auto* gr = parts.raycaster.TryGet();
        // A nested canvas replaces the inherited setting: without an enabled raycaster its subtree
        // takes no hits from the outer canvas's one.
        s.raycastable = gr && gr->isActiveAndEnabled();
        s.alphaThreshold = s.raycastable ? gr->alphaThreshold() : 0;
    }
    if (s.batch < 0) {
        // Not under a canvas: nothing to draw here, but a canvas may sit deeper.
        for (auto& c : go->Children()) Visit(c.get(), s);
        return;
    }
    if (auto* g = parts.group.TryGet(); g && g->isActiveAndEnabled()) {
        if (g->ignoreParentGroups()) {
            s.alpha = g->alpha();
            s.blocks = g->blocksRaycasts();
        } else {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25. One group that lets raycasts
            // through does so for its subtree, until a deeper group ignores its parents.
            s.alpha *= g->alpha();
            s.blocks = s.blocks && g->blocksRaycasts();
        }
    }
    // Has to come before the children are visited, since their rectangles are resolved from their
    // values at that point.
    if (auto* l = parts.layout.TryGet(); l && l->isActiveAndEnabled()) l->SetLayout(local);

    const int index = static_cast<int>(_elements.size());
    UIElement e;
    e.rect = rt;
    auto* graphic = parts.graphic.TryGet();
    e.graphic = graphic && graphic->isActiveAndEnabled() ? graphic : nullptr;
    if (e.graphic) e.graphic->_graphStamp = _builds;
    e.world = s.world;
    e.localRect = local;
    // The inherited clip, not one from the element's own mask: a mask limits its children, not the
    // graphic beside it.
    e.clip = parent.clip;
    e.clipped = parent.clipped;
    e.alpha = s.alpha;
    e.blocksRaycasts = s.blocks;
    e.raycastable = s.raycastable;
    e.alphaThreshold = s.alphaThreshold;
    e.batch = s.batch;
    e.parent = parent.parent;
    _elements.push_back(e);
    rt->_graphStamp = _builds;
    rt->_graphIndex = index;

    if (auto* m = parts.mask.TryGet(); m && m->isActiveAndEnabled()) {
        const Rect bounds = TransformedBounds(s.world, local);
        s.clip = s.clipped ? Intersect(s.clip, bounds) : bounds;
        s.clipped = true;
    }
    s.parent = index;
    for (auto& c : go->Children()) Visit(c.get(), s);
    // Looked up by index because push_back in the children's visits may have moved the storage.
    // With leaf children at 4 and 5, the parent at 3 gets 6.
    _elements[static_cast<std::size_t>(index)].subtreeEnd = static_cast<int>(_elements.size());
}

int UIGraph::IndexOf(const GameObject* go) const {
    if (!go) return -1;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (!rt || rt->_graphStamp != _builds || rt->_graphIndex < 0 ||
        rt->_graphIndex >= static_cast<int>(_elements.size()) ||
        _elements[static_cast<std::size_t>(rt->_graphIndex)].rect != rt)
        return -1;
    return rt->_graphIndex;
}

const UIElement* UIGraph::Find(const GameObject* go) const {
    const int i = IndexOf(go);
    return i < 0 ? nullptr : &_elements[static_cast<std::size_t>(i)];
}

bool UIGraph::Hits(int index, Vector2 screen) const {
    const auto& e = _elements[static_cast<std::size_t>(index)];
    if (!e.graphic || !e.raycastable || !e.blocksRaycasts || !e.graphic->raycastTarget()) return false;
    // Colour alpha 0.4 under group alpha 0.5 counts as 0.2 and misses a threshold of 0.3; a
    // threshold of 0 turns the test off.
    if (e.alphaThreshold > 0 && e.graphic->color().a * e.alpha < e.alphaThreshold) return false;
    if (e.clipped && !e.clip.Contains(screen)) return false;
    // A scale of zero leaves no inverse to map the point with, so such an element is not hit.
    if (std::fabs(e.world.Determinant()) < 1e-12f) return false;
    return e.localRect.Contains(e.world.Inverse().Apply(screen));
}

std::vector<int> UIGraph::RaycastAll(Vector2 screen) const {
    std::vector<int> hits;
    for (auto it = _drawOrder.rbegin(); it != _drawOrder.rend(); ++it)
        if (Hits(*it, screen)) hits.push_back(*it);
    return hits;
}

// Stops at the first hit, where RaycastAll goes on, and gives -1 when there is none.
int UIGraph::Raycast(Vector2 screen) const {
    for (auto it = _drawOrder.rbegin(); it != _drawOrder.rend(); ++it)
        if (Hits(*it, screen)) return *it;
    return -1;
}

}  // namespace engine
