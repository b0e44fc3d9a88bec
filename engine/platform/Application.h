#pragma once
// The application as the game sees it: frame rate, background running, quitting, the lifecycle calls from
// the window, the device's language, the data folder, the version label and opening links in the browser.
//
// The window layer reports the platform's lifecycle through NotifyPause and NotifyFocus; they reach every
// behaviour's OnApplicationPause/OnApplicationFocus and the world's events.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

class Application {
public:
    // Frames per second the main loop paces itself to on a real clock; -1 for as fast as it can.
    static void SetTargetFrameRate(int fps);
    static int targetFrameRate();
    // Whether the loop keeps running frames while the window has no focus (the window layer reads it).
    static void SetRunInBackground(bool run) { s_runInBackground = run; }
    static bool runInBackground() { return s_runInBackground; }
    // Ends the main loop after this frame; the quit calls follow.
    static void Quit();

    // --- from the window layer
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static bool isPaused() { return s_paused; }
    static bool isFocused() { return s_focused; }

    // The language of the user's locale ($LC_ALL, then $LC_MESSAGES, then $LANG): "uk_UA.UTF-8" is
    // Ukrainian; unset, "C" and "POSIX" are Unknown.
    static SystemLanguage systemLanguage();
    // The two- or three-letter language code of the locale ("uk"), empty when there is none.
    static std::string systemLanguageCode();
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    static std::filesystem::path persistentDataPath();
    // The text asset "version", without surrounding white space. Throws ResourceNotFoundError.
    static std::string version();

    // Opens an http or https link in the user's browser, started without a shell. Anything else (other
    // schemes, no host, spaces or control characters) is refused and logged. Returns whether it started.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(const std::string& url);
    // The program OpenURL runs with the link as its one argument ("xdg-open"; tests put a recorder there).
    static void SetLinkOpener(std::string program);

private:
    static inline bool s_runInBackground = false;
    static inline bool s_paused = false;
    static inline bool s_focused = true;
};

}  // namespace engine
