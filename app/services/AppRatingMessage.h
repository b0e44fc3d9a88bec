#pragma once
// The game's own rate-the-game message, for a platform without a rating dialog of its own: this build's
// dialog only asks the game to show one (onShowRequested of the platform's app-rating dialog).
//
// The request comes while the lobby is being loaded, before its objects exist, so the message waits until
// the lobby scene is built and then makes a copy of the message template over it. A request while the built
// lobby is up shows it at the end of that frame (unless the frame loads another scene); a request anywhere
// else waits for the next lobby. However many requests come before that, one message shows. The template is
// made by the scene builders and found by its name.
namespace app {

class AppRatingMessage {
public:
    static constexpr const char* TEMPLATE = "Services/AppRatingMessage";

    AppRatingMessage() = delete;

    // Listens to the platform's dialog; the start-up calls it once per run, and a second call adds nothing.
    static void Install();
    static bool IsInstalled();
    // Not listening, and no message waiting (tests).
    static void ResetForTests();

private:
    static void OnShowRequested();
    static void Show();
};

}  // namespace app
