#pragma once
// A small built-in scene that shows the UI toolkit (texts in three scripts, a button, a toggle, a
// slider, a dropdown, a text field, a clipped scroll list, a radial fill and a spinning badge): the drawing
// benchmark draws it and a test keeps it building.
#include <string>

namespace engine::testing {

class ToolkitDemo {
public:
    static constexpr const char* SCENE = "ToolkitDemo";
    // Registers the scene under SCENE.
    static void Register();
};

}  // namespace engine::testing
