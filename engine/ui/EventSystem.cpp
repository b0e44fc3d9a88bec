/*
 * Turns touches and mouse movement into pointer events on UI objects. PlatformEvents drives it: it
 * updates the input, rebuilds the UI graph, then passes each touch to ProcessTouch, which raycasts
 * and calls Press, Move, Hover or Release by phase. What a finger pressed, drags and hovers is
 * kept in _pointers under its id from one call to the next, and these methods depend on it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraph.h"

namespace engine {

// A component that is not a Behaviour has no enabled state, so it counts as enabled unless its
// destruction is pending.
bool detail::HandlerEnabled(Component* c) {
    if (c->IsDestroyPending()) return false;
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

EventSystem::EventSystem() {
    // The first system created becomes the current one. When it is destroyed no other living
    // system is promoted; the next one created takes the place.
    if (!s_current) s_current = this;
}

EventSystem::~EventSystem() {
    if (s_current == this) s_current = nullptr;
}

void EventSystem::Report(GameObject* go, const char* what, const std::exception& e) {
    Log::Error(std::string("Exception in a pointer handler (") + what + ") of '" + go->name() +
               "': " + e.what());
}

GameObject* EventSystem::RaycastObject(Vector2 screen) const {
    const auto& g = UIGraph::Shared();
    const int hit = g.Raycast(screen);
    return hit < 0 ? nullptr : g.elements()[static_cast<std::size_t>(hit)].rect->gameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A negative id asks about any pointer.
    for (auto& [id, p] : _pointers)
        if ((pointerId < 0 || id == pointerId) && p.data.pointerEnter) return true;
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (_selected.TryGet() == go) return;
    GameObject* old = _selected.TryGet();
    // Stored before the handlers run, so OnDeselect and OnSelect already find the new selection in
    // place.
    _selected = go;
    if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::PlatformEvents() {
    Input::Update();
    auto& graph = UIGraph::Shared();
    // Built before the first raycast, so hits are tested against this frame's layout.
    graph.Build(World::Current());

    std::vector<int> seen;
    for (const Touch& t : Input::touches()) {
        auto& p = _pointers[t.fingerId];
        seen.push_back(t.fingerId);
        ProcessTouch(p, t.fingerId, static_cast<int>(t.phase), t.position);
    }
    // A pointer whose finger vanished without a release is cancelled (also a drag that took its press over).
    for (auto& [id, p] : _pointers) {
        // The drag test is needed because Move clears pointerPress when a drag takes over.
        // Releasing with no hit and completed false still sends pointer up and end drag, but no
        // click or drop.
        if (std::find(seen.begin(), seen.end(), id) == seen.end() &&
            (p.data.pointerPress.TryGet() || (p.data.dragging && p.data.pointerDrag.TryGet())))
            Release(p, nullptr, false);
    }
    // The mouse hovers as finger 0 when no button is down.
    const Vector2 mouse = Input::mousePosition();
    // A resting mouse is not raycast again, so an object that appears under it is not entered
    // until the mouse moves or presses.
    if (std::find(seen.begin(), seen.end(), 0) == seen.end() && mouse != _lastMouse) {
        auto& p = _pointers[0];
        p.data.position = mouse;
        Hover(p, RaycastObject(mouse));
    }
    _lastMouse = mouse;
}

void EventSystem::ProcessTouch(Pointer& p, int fingerId, int phase, Vector2 position) {
    auto& d = p.data;
    d.pointerId = fingerId;
    // The first touch of a finger has no earlier position to measure from, so its delta is zero.
    d.delta = p.known ? position - d.position : Vector2{};
    d.position = position;
    p.known = true;
    GameObject* hit = RaycastObject(position);
    d.pointerCurrentRaycast = hit;
    switch (static_cast<TouchPhase>(phase)) {
        case TouchPhase::Began:
            Press(p, hit);
            break;
        case TouchPhase::Moved:
            Hover(p, hit);
            Move(p);
            break;
        case TouchPhase::Stationary:
            Hover(p, hit);
            break;
        case TouchPhase::Ended:
            Hover(p, hit);
            Release(p, hit, true);
            break;
        case TouchPhase::Canceled:
            Release(p, hit, false);
            break;
    }
}

void EventSystem::Press(Pointer& p, GameObject* hit) {
    auto& d = p.data;
    // The way from where this finger was last seen is not movement of the new press.
    d.delta = {};
    d.dragging = false;
    d.eligibleForClick = true;
    // Set back to true on each press, before the press handlers run; Move reads it to decide when
    // a drag begins.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.rawPointerPress = hit;
    Hover(p, hit);

    // The object taking pointer down is remembered as pressed. Without one the click handler is
    // remembered instead, so a control that handles only clicks can still be clicked on release.
    GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
    if (press)
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else
        press = GetEventHandler<IPointerClickHandler>(hit);
    d.pointerPress = press;
    d.clickCount = 0;

    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    d.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });

    // A press where no select handler is found clears the selection.
    SetSelectedGameObject(GetEventHandler<ISelectHandler>(hit));
}

void EventSystem::Move(Pointer& p) {
    auto& d = p.data;
    GameObject* drag = d.pointerDrag.TryGet();
    if (!drag) return;
    // Begin drag is sent once per press, when the pointer is at least the threshold away from
    // where it went down. The dragging flag is set after the handler, which therefore still sees
    // it false.
    if (!d.dragging &&
        (!d.useDragThreshold || Vector2::Distance(d.position, d.pressPosition) >= _dragThreshold)) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // A drag on another object takes the press over: a button inside a dragged scroll area gets
    // pointer up and loses its click. When one object is both pressed and dragged, the press stays
    // and a click may still follow.
    if (GameObject* press = d.pointerPress.TryGet(); press && press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Read again, because the handlers just run may have destroyed the dragged object.
    if (GameObject* still = d.pointerDrag.TryGet())
        Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p, GameObject* hit, bool completed) {
    auto& d = p.data;
    // The order is pointer up, then click or drop, then end drag. The fields are cleared last, so
    // these handlers can still read what was pressed and dragged.
    GameObject* press = d.pointerPress.TryGet();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to land on the same click handler that was pressed. It also rules
    // out a drop for this release.
    if (completed && press && press == clickHandler && d.eligibleForClick) {
        d.clickCount = 1;
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (completed && d.dragging && d.pointerDrag) {
        if (GameObject* drop = GetEventHandler<IDropHandler>(hit))
            Execute<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.TryGet())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
}

void EventSystem::Hover(Pointer& p, GameObject* hit) {
    auto& d = p.data;
    // A null hit with objects still listed goes on: the entered object may have been destroyed,
    // which makes its reference null while its parents still wait for their exit.
    if (d.pointerEnter.TryGet() == hit && (hit || d.hovered.empty())) return;
    std::vector<GameObject*> next;
    // The chain from the hit object to its root is compared with the last one. Moving from a child
    // C to its sibling D exits C and enters D, while their shared parents hear nothing.
    for (auto* g = hit; g; g = g->parent()) next.push_back(g);
    auto old = d.hovered;
    // Exit the objects left behind (deepest first), then enter the new ones (deepest first).
    for (auto& r : old) {
        GameObject* g = r.TryGet();
        if (!g || std::find(next.begin(), next.end(), g) != next.end()) continue;
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    for (auto* g : next) {
        const bool was =
            std::any_of(old.begin(), old.end(), [g](const Ref<GameObject>& r) { return r.TryGet() == g; });
        if (!was) Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
    // Updated after the handlers, so during exit and enter events the data still names the
    // previous pointerEnter.
    d.hovered.clear();
    for (auto* g : next) d.hovered.emplace_back(g);
    d.pointerEnter = hit;
}

}  // namespace engine
