/*
 * Readies the screen, input and UI graph that all tests in the process share, and resets them
 * afterwards, so no test sees another's touches or objects. Derived fixtures add their objects in
 * SetUp or their own constructor, when the world already has its event system. Each touch helper
 * queues one phase and runs one frame, so a gesture is played as a row of calls, one frame apiece.
 */
#pragma once
// A world on the manual clock with an event system and a portrait screen, and helpers that build UI
// objects and play touches as a finger would.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGraph.h"

namespace uitest {
using namespace engine;

inline RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Screen::SetResolution(1080, 1920);
        Input::Reset();
        world.AddSystem(events);
    }
    // Runs before the members are destroyed, so the shared graph is emptied while the world still
    // exists.
    ~UiFixture() override {
        Input::Reset();
        Screen::Reset();
        UIGraph::Shared().Clear();
    }

    GameObject* MakeCanvas(const std::string& name, int order = 0, GameObject* parent = nullptr) {
        auto* go = GameObject::CreateWith<RectTransform>(name, parent);
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        // A nested canvas needs the override for its own order to count against its parent's; only
        // a root canvas gets a scaler.
        if (parent)
            c->SetOverrideSorting(true);
        else
            go->AddComponent<CanvasScaler>();
        go->AddComponent<GraphicRaycaster>();
        return go;
    }
    // A rectangle pinned at its centre to the parent's centre.
    GameObject* MakeRect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
        auto* go = GameObject::CreateWith<RectTransform>(name, parent);
        RT(go)->SetAnchoredPosition(position);
        RT(go)->SetSizeDelta(size);
        return go;
    }
    Image* MakeImage(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
        return MakeRect(name, parent, position, size)->AddComponent<Image>();
    }
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
        auto* img = MakeImage(name, parent, position, size);
        return img->gameObject()->AddComponent<Button>();
    }
    // Screen centre of an object's rectangle (after a layout pass).
    Vector2 CenterOf(GameObject* go) {
        // Brings layout up to date first, since a layout group may still have to move the object.
        Canvas::ForceUpdateCanvases();
        return RT(go)->WorldRect().center();
    }

    void Press(Vector2 p, int finger = 0) {
        // Touches with different finger numbers can be held down at the same time.
        Input::QueueTouch(finger, TouchPhase::Began, p);
        world.RunFrame();
    }
    void MoveTo(Vector2 p, int finger = 0) {
        Input::QueueTouch(finger, TouchPhase::Moved, p);
        world.RunFrame();
    }
    void Release(Vector2 p, int finger = 0) {
        Input::QueueTouch(finger, TouchPhase::Ended, p);
        world.RunFrame();
    }
    // Press and release fall in two successive frames at one point, so no movement can turn the
    // tap into a drag.
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }

    World world;
    std::shared_ptr<EventSystem> events = std::make_shared<EventSystem>();
};

}  // namespace uitest
