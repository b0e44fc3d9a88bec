/*
 * Keeps one set of endpoints in a static slot, filled on first read and kept until it is replaced
 * or emptied. A read that throws is logged and answered with what an empty JSON object gives.
 */
#include "framework/services/GameServicesEndpoints.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace framework {
namespace {
std::optional<engine::ServiceEndpoints>& Slot() {
    static std::optional<engine::ServiceEndpoints> endpoints;
    return endpoints;
}

engine::ServiceEndpoints Read(const std::string& baseOverride) {
    try {
        if (baseOverride.empty()) return engine::ServiceEndpoints::Load();
        // With a base given, a missing settings asset counts as an empty JSON object, so the base
        // is still applied.
        const auto text = engine::Resources::TryLoadText(engine::ServiceEndpoints::ASSET);
        return engine::ServiceEndpoints::FromJson(text.value_or("{}"), baseOverride);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The service endpoints could not be read, using the defaults: ") + e.what());
        return engine::ServiceEndpoints::FromJson("{}", baseOverride);
    }
}
}  // namespace

const engine::ServiceEndpoints& GameServicesEndpoints::Current() {
    auto& slot = Slot();
    if (!slot) slot = Read({});
    return *slot;
}

// Reads at once and replaces the cached set; an empty base gives a plain Load.
void GameServicesEndpoints::SetBaseUrl(const std::string& baseUrl) { Slot() = Read(baseUrl); }
void GameServicesEndpoints::Reset() { Slot().reset(); }

}  // namespace framework
