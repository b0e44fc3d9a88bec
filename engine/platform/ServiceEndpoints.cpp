/*
 * Reads the endpoint settings and turns each relative entry into a full URL. Load picks the text
 * and the base override, FromJson applies the override, and Resolve joins base and entries last.
 */
#include "engine/platform/ServiceEndpoints.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/JsonReader.h"

namespace engine {
namespace {
bool IsAbsolute(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// A base ending in "/" and the entry "probe" join with one slash, as do a bare base and "/probe".
void Resolve(ServiceEndpoints& e) {
    while (!e.base.empty() && e.base.back() == '/') e.base.pop_back();
    for (auto* entry : {&e.timeSource1, &e.timeSource2, &e.probe, &e.offerFlags}) {
        if (IsAbsolute(*entry)) continue;
        *entry = e.base + (entry->empty() || entry->front() != '/' ? "/" : "") + *entry;
    }
}
}  // namespace

ServiceEndpoints ServiceEndpoints::FromJson(std::string_view text, std::string_view baseOverride) {
    auto e = JsonReader::Read<ServiceEndpoints>(text);
    // Must come before Resolve, which copies the base into the entries.
    if (!baseOverride.empty()) e.base = std::string(baseOverride);
    Resolve(e);
    return e;
}

ServiceEndpoints ServiceEndpoints::Load() {
    const char* env = std::getenv("GAME_SERVICES_URL");
    // An unset variable and an empty one both leave the base alone.
    const std::string_view override = env ? env : "";
    if (auto text = Resources::TryLoadText(ASSET)) return FromJson(*text, override);
    Log::Warning(std::string("No ") + ASSET + " in the assets: using the local game services");
    return FromJson("{}", override);
}

}  // namespace engine
