#pragma once
// The scenes the game can load, by name. Registered at start-up and shared by every world of the run.
#include <functional>
#include <string>
#include <vector>

namespace engine {

using SceneBuilder = std::function<void()>;  // makes the scene's root objects

class SceneRegistry {
public:
    // Registers (or replaces) the builder of a scene.
    static void Register(const std::string& name, SceneBuilder builder);
    static bool Has(const std::string& name);
    // The builder of a scene, or nullptr for an unknown name.
    static const SceneBuilder* Find(const std::string& name);
    // The names of the registered scenes, in alphabetical order.
    static std::vector<std::string> Names();
};

}  // namespace engine
