/*
 * Maps template names to their builders in one shared map, created on first use by whichever call
 * comes first.
 */
#include "engine/core/TemplateRegistry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, TemplateBuilder>& Builders() {
    static std::map<std::string, TemplateBuilder> builders;
    return builders;
}
}  // namespace

void TemplateRegistry::Register(const std::string& name, TemplateBuilder builder) {
    // Registering a name twice keeps the later builder, and pointers from Find then see it.
    Builders()[name] = std::move(builder);
}

bool TemplateRegistry::Has(const std::string& name) { return Builders().count(name) > 0; }

const TemplateBuilder* TemplateRegistry::Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

}  // namespace engine
