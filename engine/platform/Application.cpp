/*
 * Passes frame rate and quit calls to the current world, keeps pause and focus flags that do not
 * depend on a world, works out the language from the environment, and hands web links to a
 * launcher program. Both language getters read the same locale text through the same parser,
 * CodeOf. OpenURL checks the link first, then starts the launcher through a short-lived child
 * process and waits for that child, not for the launcher.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WebUrl.h"

namespace engine {
namespace {
std::string& LinkOpener() {
    static std::string program = "xdg-open";
    return program;
}

// The first variable that is set and not empty wins, so an empty LC_ALL falls through to
// LC_MESSAGES.
std::string LocaleText() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

// Cuts at the first separator and lower-cases the rest: "pt_BR.UTF-8" gives "pt". "C.UTF-8" is cut
// to "c" and gives an empty code, as does anything with a non-letter or with a length other than 2
// or 3.
std::string CodeOf(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const auto end = locale.find_first_of("_.@");
    std::string code(locale.substr(0, end));
    for (auto& c : code) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (code == "c" || code == "posix") return {};
    for (char c : code)
        if (c < 'a' || c > 'z') return {};
    return code.size() >= 2 && code.size() <= 3 ? code : std::string();
}

// For text that is all white space the first erase already empties the string; the second search
// then returns npos, and npos + 1 wraps to 0, which is a valid position.
std::string Trim(std::string s) {
    const auto space = " \t\r\n";
    s.erase(0, s.find_first_not_of(space));
    s.erase(s.find_last_not_of(space) + 1);
    return s;
}
}  // namespace

void Application::SetTargetFrameRate(int fps) { World::Current().SetTargetFrameRate(fps); }
int Application::targetFrameRate() { return World::Current().targetFrameRate(); }
void Application::Quit() { World::Current().Quit(); }

void Application::NotifyPause(bool paused) {
    // The flag is set before the world is told, so a handler that reads isPaused sees the new
    // state. Without a world only the flag changes.
    s_paused = paused;
    if (World::HasCurrent()) World::Current().SendApplicationPause(paused);
}

void Application::NotifyFocus(bool focused) {
    s_focused = focused;
    if (World::HasCurrent()) World::Current().SendApplicationFocus(focused);
}

SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    static const std::pair<const char*, SystemLanguage> codes[] = {
        {"en", SystemLanguage::English},  {"uk", SystemLanguage::Ukrainian},
        {"pl", SystemLanguage::Polish},   {"de", SystemLanguage::German},
        {"hi", SystemLanguage::Hindi},    {"ru", SystemLanguage::Russian},
        {"fr", SystemLanguage::French},   {"es", SystemLanguage::Spanish},
        {"it", SystemLanguage::Italian},  {"pt", SystemLanguage::Portuguese},
        {"tr", SystemLanguage::Turkish},  {"zh", SystemLanguage::Chinese},
        {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},
    };
    // A code can be well formed and still have no row in the table: "fil" passes CodeOf and ends
    // as Unknown.
    const auto code = CodeOf(locale);
    for (auto& [c, language] : codes)
        if (code == c) return language;
    return SystemLanguage::Unknown;
}

std::string Application::systemLanguageCode() { return CodeOf(LocaleText()); }
SystemLanguage Application::systemLanguage() { return LanguageFromLocale(LocaleText()); }

std::filesystem::path Application::persistentDataPath() { return DataFolder::Path(); }

std::string Application::version() { return Trim(Resources::LoadText("version")); }

bool Application::IsOpenableUrl(const std::string& url) {
    if (url.empty() || url.size() > 4096) return false;
    // The unsigned type matters: where char is signed, bytes above 0x7f would be negative and be
    // refused as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    // The text itself must be that URL: "http:x" or a scheme in other case would be read differently by
    // the browser launcher.
    return WebUrl::IsWeb(url) && (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0);
}

void Application::SetLinkOpener(std::string program) { LinkOpener() = std::move(program); }

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open a link that is not an http or https URL: " + url);
        return false;
    }
    const std::string program = LinkOpener();
    // A middle child, so that the browser launcher is not left as a zombie of the game: it starts the
    // launcher and leaves at once, and the launcher is adopted by init. posix_spawnp reports a launcher that
    // cannot be run, and the middle child passes that on as its exit status.
    const pid_t child = ::fork();
    if (child < 0) {
        Log::Error("Cannot open the link: fork failed");
        return false;
    }
    // The child leaves through _exit, because a normal exit would run the game's exit handlers and
    // flush its copied output buffers a second time.
    if (child == 0) {
        // A session of its own takes the launcher out of the game's process group and away from
        // its terminal, so a Ctrl+C there does not reach it.
        posix_spawnattr_t attributes;
        ::posix_spawnattr_init(&attributes);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        // The link is one element of the argument list, so characters such as "&" or ";" in it
        // have no special meaning. The list must end with a null pointer.
        const char* argv[] = {program.c_str(), url.c_str(), nullptr};
        pid_t launcher = 0;
        const int rc =
            ::posix_spawnp(&launcher, argv[0], nullptr, &attributes, const_cast<char* const*>(argv), environ);
        ::_exit(rc == 0 ? 0 : 1);
    }
    // Waiting also reaps the middle child. An exit status of 0 says that the launcher was started,
    // not that a page was shown.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Error("Cannot open the link: the launcher did not start");
        return false;
    }
    Log::Message("Opening " + url);
    return true;
}

}  // namespace engine
