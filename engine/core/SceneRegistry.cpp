/*
 * Keeps scene builders by name in one process-wide map, created on first use, so registration
 * works even during static initialisation.
 */
#include "engine/core/SceneRegistry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, SceneBuilder>& Builders() {
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }

bool SceneRegistry::Has(const std::string& name) { return Builders().count(name) > 0; }

const SceneBuilder* SceneRegistry::Find(const std::string& name) {
    auto it = Builders().find(name);
    // Map entries stay in place as others are added, so the pointer remains valid; registering the
    // name again changes the builder it points to.
    return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    return names;
}

}  // namespace engine
