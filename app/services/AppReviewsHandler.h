#pragma once
// Asks the player once in the life of a save to rate the game: after a won battle, once more than 20 normal
// battles were played, the platform's rating dialog is shown as the lobby is loaded again.
namespace app {

class AppReviewsHandler {
public:
    AppReviewsHandler() = delete;

    static void Run();
    static void Stop();
    static bool IsRunning();
};

}  // namespace app
