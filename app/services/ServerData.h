#pragma once
// The discounted and popular marks of the shop offers, steered from outside the game: one fetch per start-up
// of a small JSON document that lists offers by id, whose two marks are copied onto the player's saved
// offer records (the shop screen shows them from there).
namespace app {

class ServerData {
public:
    ServerData() = delete;

    // Starts the fetch without waiting for it; throws "ServerData IsRefreshing == true" while one runs.
    static void Refresh();
    // Cancels a running fetch (nothing is copied then) and clears IsRefreshing; harmless when idle.
    static void Stop();
    static bool IsRefreshing();
};

}  // namespace app
