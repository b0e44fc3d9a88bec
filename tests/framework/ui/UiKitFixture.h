/*
 * Gives UI tests a world that advances 0.1 s per frame, builders for canvases and rectangles, and
 * touches fed through the input queue. The constructor sets a 1080x1920 screen, clears input and
 * registers the event system before a test body runs. Input, screen and the UI graph are reached
 * statically, not through the world, so the destructor resets them and one test leaves nothing for
 * the next.
 */
#pragma once
// A world on the manual clock (frames of 0.1 s) with an event system and a portrait screen, for the UI kit's
// tests, and a transcript that panels' observers write into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace uikit {
using namespace engine;

inline RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
inline RectTransform* RT(Component* c) { return RT(c->gameObject()); }

class UiKitFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.1;

    UiKitFixture() : world(std::make_unique<ManualClock>(FRAME)) {
        Screen::SetResolution(1080, 1920);
        Input::Reset();
        world.AddSystem(events);
    }
    ~UiKitFixture() override {
        Input::Reset();
        Screen::Reset();
        UIGraph::Shared().Clear();
    }

    GameObject* MakeCanvas(const std::string& name = "Canvas") {
        auto* go = GameObject::CreateWith<RectTransform>(name);
        go->AddComponent<Canvas>();
        go->AddComponent<CanvasScaler>();
        go->AddComponent<GraphicRaycaster>();
        return go;
    }
    GameObject* MakeRect(const std::string& name, GameObject* parent, Vector2 position = {},
                         Vector2 size = {100, 100}) {
        auto* go = GameObject::CreateWith<RectTransform>(name, parent);
        RT(go)->SetAnchoredPosition(position);
        RT(go)->SetSizeDelta(size);
        return go;
    }
    // Updates the canvases first, so the rectangle is current even if no frame has run since it
    // was built or moved.
    Vector2 CenterOf(GameObject* go) {
        Canvas::ForceUpdateCanvases();
        return RT(go)->WorldRect().center();
    }
    // Press and release go into separate frames, so one tap moves the clock by 0.2 s.
    void Tap(Vector2 p) {
        Input::QueueTouch(0, TouchPhase::Began, p);
        world.RunFrame();
        Input::QueueTouch(0, TouchPhase::Ended, p);
        world.RunFrame();
    }

    std::vector<std::string> transcript;
    World world;
    // Declared after world, but the constructor's body that registers it runs once both members
    // exist.
    std::shared_ptr<EventSystem> events = std::make_shared<EventSystem>();
};

}  // namespace uikit
