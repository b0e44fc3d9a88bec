#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/UIGraph.h"

namespace engine {
namespace {
Canvas* ParentCanvas(const Canvas* c) {
    for (auto* g = c->gameObject()->parent(); g; g = g->parent())
        if (auto* p = g->GetComponent<Canvas>()) return p;
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (auto* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

int Canvas::renderOrder() const {
    const Canvas* c = this;
    while (!c->_overrideSorting) {
        auto* p = ParentCanvas(c);
        if (!p) break;
        c = p;
    }
    return c->_sortingOrder;
}

float Canvas::scaleFactor() const {
    auto* root = rootCanvas();
    auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler ? scaler->ComputeScale(
                        {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())})
                  : 1.f;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::FitToScreen() {
    auto* rt = rectTransform();
    if (!rt) {
        Log::Error("Canvas on '" + gameObject()->name() +
                   "' needs a RectTransform (GameObject::CreateWith<RectTransform>)");
        return;
    }
    const float s = scaleFactor();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / s, h / s});
    rt->SetLocalRotation(0);
    rt->SetLocalScale({s, s, 1});
    // A root canvas under a plain object still sits on the screen: undo the parents' placement.
    Vector2 at{w / 2, h / 2};
    if (auto* p = rt->parent()) {
        const Vector3 local = p->WorldToLocal({at.x, at.y, 0});
        at = {local.x, local.y};
    }
    rt->SetAnchoredPosition(at);
}

void Canvas::ForceUpdateCanvases() { UIGraph::Shared().Build(World::Current()); }

}  // namespace engine
