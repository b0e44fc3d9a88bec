#pragma once
// The templates Instantiate copies, by name. Registered at start-up and shared by every world of the run.
#include <functional>
#include <string>

namespace engine {

class GameObject;

using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;  // makes a copy, returns its root

class TemplateRegistry {
public:
    // Registers (or replaces) the builder of a template.
    static void Register(const std::string& name, TemplateBuilder builder);
    static bool Has(const std::string& name);
    // The builder of a template, or nullptr for an unknown name.
    static const TemplateBuilder* Find(const std::string& name);
};

}  // namespace engine
