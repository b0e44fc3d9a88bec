#pragma once
// Where the game's online services are: the two time sources, the reachability probe and the remote offer
// flags. Read from the asset "Settings/endpoints.json", whose default points at the local game-services
// server on loopback. Entries are full URLs or paths under `base`; $GAME_SERVICES_URL replaces `base`
// (the play command and the end-to-end tests point the game at a server on another port this way).
#include <string>

#include "engine/core/Record.h"

namespace engine {

struct ServiceEndpoints {
    static constexpr int DEFAULT_PORT = 8787;
    static constexpr const char* ASSET = "Settings/endpoints.json";

    std::string base = "http://127.0.0.1:8787";
    std::string timeSource1 = "/time/minutes";
    std::string timeSource2 = "/dlc/timer/time.php";
    std::string probe = "/probe";
    std::string offerFlags = "/offers.json";
    ENGINE_FIELDS(base, timeSource1, timeSource2, probe, offerFlags)

    // The settings with every entry made a full URL. A missing asset keeps the defaults; a damaged one
    // throws JsonError.
    static ServiceEndpoints Load();
    // Reads a settings text; `baseOverride`, when not empty, replaces its base.
    static ServiceEndpoints FromJson(std::string_view text, std::string_view baseOverride = {});
};

}  // namespace engine
