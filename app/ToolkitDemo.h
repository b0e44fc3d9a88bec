#pragma once
// A small built-in scene that shows the UI toolkit (texts in three scripts, a button, a toggle, a
// slider, a dropdown, a text field, a clipped scroll list, a radial fill and a spinning badge). The game
// opens it until its start-up scene exists.
#include <string>

namespace app {

class ToolkitDemo {
public:
    static constexpr const char* SCENE = "ToolkitDemo";
    // Registers the scene under SCENE.
    static void Register();
};

}  // namespace app
