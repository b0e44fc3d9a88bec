#pragma once
// A headless 540 x 960 renderer and an event system over a world on the manual clock, with a scaled
// portrait canvas that takes the pointer.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/UIGraph.h"

namespace rendertest {
using namespace engine;

inline RectTransform* RT(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

inline const Color kBackground{0.07f, 0.08f, 0.11f, 1};

class HeadlessFixture : public ::testing::Test {
protected:
    HeadlessFixture() {
        Input::Reset();
        world.AddSystem(std::make_shared<EventSystem>());
        world.AddSystem(renderer);
        canvas = MakeCanvas("Canvas", 0);
    }
    ~HeadlessFixture() override {
        UIGraph::Shared().Clear();
        Screen::Reset();
    }
    GameObject* MakeCanvas(const std::string& name, int order) {
        auto* go = GameObject::CreateWith<RectTransform>(name);
        go->AddComponent<Canvas>()->SetSortingOrder(order);
        go->AddComponent<CanvasScaler>();
        go->AddComponent<GraphicRaycaster>();
        return go;
    }
    // A rectangle pinned at its centre to the parent's centre, with an image when asked.
    GameObject* Make(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                     bool image = false) {
        auto* go = GameObject::CreateWith<RectTransform>(name, parent);
        RT(go)->SetAnchoredPosition(pos);
        RT(go)->SetSizeDelta(size);
        if (image) go->AddComponent<Image>();
        return go;
    }

    World world;
    std::shared_ptr<Renderer> renderer =
        std::make_shared<Renderer>(RendererOptions{true, 540, 960, "test", kBackground});
    GameObject* canvas = nullptr;
};

}  // namespace rendertest
