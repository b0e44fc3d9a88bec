#pragma once
// The discounted and popular marks of the shop offers, steered from outside the game: one fetch per start-up
// of a small JSON document that lists offers by id, whose two marks are copied onto the player's saved
// offer records (the shop screen shows them from there).
//
// The document is outside input written into the save, so it is taken with care: only from https (plain
// http only on the loopback host, where the local game services answer), without following redirects, and
// no larger than MAX_BODY_BYTES. Only the two marks are copied, and only onto saved offers that exist; a
// document that cannot be read whole changes nothing.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "framework/utils/DateTime.h"

namespace app {

class ServerData {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 256u << 10;

    // The document: {"offers": [{"id": 3, "isDiscount": true, ...}, ...]}. Fields are matched by name; a
    // missing one reads as 0 or false, an unknown one is ignored.
    struct Data {
        // One offer of the document, shaped like the saved offer record; only id and the two marks are used.
        struct Offer {
            int id = 0;
            int type = 0;  // 0 always on sale, 1 time-limited
            bool isDiscount = false;
            bool isPopular = false;
            bool isNeedVisualizeOnLobbyLoad = false;
            bool isEnable = false;
            framework::DateTime dateTimeEnd;
            ENGINE_FIELDS(id, type, isDiscount, isPopular, isNeedVisualizeOnLobbyLoad, isEnable, dateTimeEnd)
        };
        std::vector<Offer> offers;
        ENGINE_FIELDS(offers)
    };

    ServerData() = delete;

    // Starts the fetch without waiting for it; throws "ServerData IsRefreshing == true" while one runs.
    static void Refresh();
    // Cancels a running fetch (nothing is copied then) and clears IsRefreshing; harmless when idle.
    static void Stop();
    static bool IsRefreshing();

private:
    static engine::Task<> FetchAsync(std::string url, engine::CancellationToken token);
    // Reads the body and copies the marks; logs and changes nothing when the body is not a whole document.
    static void Apply(const std::string& body);
};

}  // namespace app
