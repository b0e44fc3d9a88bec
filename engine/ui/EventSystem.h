#pragma once
// Turns the frame's touches into pointer events on the UI. Add one to the world
// (world.AddSystem(std::make_shared<EventSystem>())); at the platform-events point of every frame it
// applies the queued input (Input::Update), rebuilds the UI graph (layout included) and dispatches.
//
// For each finger (the mouse is finger 0), against the topmost raycast target under it:
//  - press: enter, then pointer-down to the nearest handler up the hierarchy; the press goes to that
//    object, or else to the nearest click handler; the nearest drag handler is remembered;
//  - move: exit/enter as the pointer crosses objects; once it is pixelDragThreshold pixels from the press,
//    begin-drag, then drag on every move (a press that is not the drag receiver gets pointer-up at once
//    and cannot click any more);
//  - release (the touch, with its release position, is still listed in Input): pointer-up to the press;
//    click when the press object is also the click handler under the release point; else drop to the
//    nearest drop handler under it when dragging; then end-drag. A cancelled touch neither clicks nor drops.
// Events go only to enabled behaviours on active objects; an exception in a handler is logged.
#include <map>

#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem : public FrameSystem {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* current() { return s_current; }

    void PlatformEvents() override;

    float pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(float px) { _dragThreshold = px; }

    GameObject* currentSelectedGameObject() const { return _selected.TryGet(); }
    void SetSelectedGameObject(GameObject* go);
    // Whether a pointer is over a UI object that the pointer can hit (any pointer when -1).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The object under a screen point that would receive the pointer, or nullptr.
    GameObject* RaycastObject(Vector2 screen) const;

    // Sends an event to the handlers on one object; false when it has none. For controls and tests.
    template <class Handler, class Fn>
    static bool Execute(GameObject* go, Fn&& call);
    // The nearest object, from `go` up, with an enabled handler of this kind.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* go);

private:
    struct Pointer {
        PointerEventData data;
        bool known = false;
    };
    void ProcessTouch(Pointer& p, int fingerId, int phase, Vector2 position);
    void Press(Pointer& p, GameObject* hit);
    void Move(Pointer& p);
    void Release(Pointer& p, GameObject* hit, bool completed);
    void Hover(Pointer& p, GameObject* hit);
    static void Report(GameObject* go, const char* what, const std::exception& e);

    std::map<int, Pointer> _pointers;
    float _dragThreshold = 10;
    Vector2 _lastMouse;
    Ref<GameObject> _selected;
    static inline EventSystem* s_current = nullptr;
};

namespace detail {
bool HandlerEnabled(Component* c);
}

template <class Handler, class Fn>
bool EventSystem::Execute(GameObject* go, Fn&& call) {
    if (!go || !go->activeInHierarchy()) return false;
    bool any = false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->Components())
        if (dynamic_cast<Handler*>(c.get()) && detail::HandlerEnabled(c.get())) targets.emplace_back(c.get());
    for (auto& t : targets) {
        auto* c = t.TryGet();
        if (!c || !detail::HandlerEnabled(c)) continue;
        any = true;
        try {
            call(*dynamic_cast<Handler*>(c));
        } catch (const std::exception& e) {
            Report(go, typeid(Handler).name(), e);
        }
    }
    return any;
}

template <class Handler>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (auto* g = go; g; g = g->parent())
        for (auto& c : g->Components())
            if (dynamic_cast<Handler*>(c.get()) && detail::HandlerEnabled(c.get())) return g;
    return nullptr;
}

}  // namespace engine
