#pragma once
// The addresses the game's network services use (the connectivity probe page, the two time sources and the
// remote offer flags), taken once from the engine's service endpoint settings and kept for the run. Tests
// point everything at the server they started.
#include <string>

#include "engine/platform/ServiceEndpoints.h"

namespace framework {

class GameServicesEndpoints {
public:
    static std::string Probe() { return Current().probe; }
    static std::string TimeV1() { return Current().timeSource1; }
    static std::string TimeV2() { return Current().timeSource2; }
    static std::string OfferFlags() { return Current().offerFlags; }

    // Every endpoint under another base ("http://127.0.0.1:51234"), with the paths of the settings.
    static void SetBaseUrl(const std::string& baseUrl);
    // Reads the settings again on next use.
    static void Reset();

private:
    static const engine::ServiceEndpoints& Current();
};

}  // namespace framework
