/*
 * Checks the static Application functions: language detection, window events, the version text and
 * the opening of web links. These functions take no world argument, so the lifecycle test creates
 * a World first and reads the effects back from it and from a recording Behaviour. Environment
 * variables, the resource root and the link opener belong to the whole process, so a test that
 * changes one sets it back at its end. EnvGuard does this for variables in its destructor.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
public:
    void Set(const char* name, const char* value) {
        // Saves on the first change of a name alone. LocaleVariablesInTheirOrder sets LC_ALL three
        // times, and saving again would record the test's own value as the old one.
        if (!_saved.count(name)) {
            const char* old = std::getenv(name);
            // The text is copied at once because a later setenv may invalidate the pointer that
            // getenv returned. nullopt means the variable was unset, which differs from set but
            // empty.
            _saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard() {
        for (auto& [name, value] : _saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> _saved;
};

// Shows which parts of a locale name count. The language code before the underscore decides, in
// either letter case, while the territory, the encoding after a dot and the modifier after an at
// sign are ignored. Thus "EN_us.utf8" gives English. A well-formed code without an enum value,
// such as "id_ID", gives Unknown, as do "C", "POSIX" and the empty string.
TEST(ApplicationTest, LanguageFromTheLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
        {"de_DE@euro", SystemLanguage::German},
        {"hi_IN", SystemLanguage::Hindi},
        {"pl", SystemLanguage::Polish},
        {"be_BY.UTF-8", SystemLanguage::Belarusian},
        {"bg_BG", SystemLanguage::Bulgarian},
        {"id_ID", SystemLanguage::Unknown},
        {"EN_us.utf8", SystemLanguage::English},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
        {"../en", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(ApplicationTest, LocaleVariablesInTheirOrder) {
    EnvGuard env;
    // LC_ALL has to be cleared first, since a value from the developer's shell would hide the two
    // variables below it.
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", "pl_PL.UTF-8");
    env.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Polish);
    env.Set("LC_ALL", "uk_UA.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Ukrainian);
    EXPECT_EQ(Application::systemLanguageCode(), "uk");
    // An empty LC_ALL counts as not set. With LC_MESSAGES removed too, the lookup falls through to
    // LANG, which still holds the German locale from above.
    env.Set("LC_ALL", "");
    env.Set("LC_MESSAGES", nullptr);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
}

struct LifecycleRecorder : Behaviour {
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
};

TEST(ApplicationTest, WindowLifecycleReachesBehavioursAndTheWorld) {
    // The world must exist before the recorder is created and before the Notify calls, because
    // neither names the world it works on.
    World w;
    auto* recorder = GameObject::Create("recorder")->AddComponent<LifecycleRecorder>();
    std::vector<std::string> events;
    auto pauseToken =
        w.OnApplicationPause().Subscribe([&](bool p) { events.push_back(p ? "pause" : "resume"); });
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    EXPECT_TRUE(Application::isPaused());
    Application::NotifyPause(false);
    Application::NotifyFocus(true);
    // The behaviour hears focus and pause calls in the order they were sent. The world's stream
    // was subscribed for pause alone, so its list holds two entries against the recorder's four.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume"}));

    Application::SetTargetFrameRate(30);
    EXPECT_EQ(w.targetFrameRate(), 30);
    Application::Quit();
    EXPECT_TRUE(w.QuitRequested());
}

TEST(ApplicationTest, VersionLabelFromTheTextAsset) {
    testing::TempFolder assets;
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // version() reads it. The spaces and the newline around the number check the trimming.
    std::ofstream(assets / "version.txt") << "  2.3.4\n";
    Resources::SetRoot(assets.path());
    EXPECT_EQ(Application::version(), "2.3.4");
    // Resets the shared root, which would otherwise still name this temporary folder after it is
    // gone.
    Resources::SetRoot({});
}

TEST(ApplicationTest, OnlyWebLinksCanBeOpened) {
    // Shell characters are accepted in a link, since the link is never handed to a shell;
    // LinksAreOpenedWithoutAShell below proves that half.
    for (const char* url : {"https://example.com/", "http://127.0.0.1:8787/offers.json",
                            "https://example.com/a?b=$(touch%20x)&c=`id`;d|e"})
        EXPECT_TRUE(Application::IsOpenableUrl(url)) << url;
    // Refused are other schemes, a missing host, whitespace or a newline anywhere, and an
    // upper-case scheme, as the match is exact. A leading dash matters because the launcher could
    // read such text as an option.
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@example.com", "-https://x.org", "--help",
          "https://exa mple.com", "https://example.com/\n", "HTTPS://example.com", "https://",
          "http:example.com", "ftp://example.com/", "xdg-open"})
        EXPECT_FALSE(Application::IsOpenableUrl(url)) << url;
    // OpenURL applies the check itself, so a caller that skips IsOpenableUrl is refused too.
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
}

// The link goes to the launcher as one argument, untouched: a shell would have run the $(...) in it.
TEST(ApplicationTest, LinksAreOpenedWithoutAShell) {
    testing::TempFolder dir;
    const auto script = dir / "opener.sh";
    const auto record = dir / "opened.txt";
    // The script records its argument count and first argument. It writes to a .tmp name and
    // renames it, so the wait loop below can't find a half-written record.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " << record.string() << ".tmp && mv "
                          << record.string() << ".tmp " << record.string() << "\n";
    ::chmod(script.c_str(), 0755);
    Application::SetLinkOpener(script.string());
    const std::string url = "https://example.com/?q=$(touch%20" + (dir / "pwned").string() + ")&x=;id";
    ASSERT_TRUE(Application::IsOpenableUrl(url));
    ASSERT_TRUE(Application::OpenURL(url));
    // The launcher may still be running when OpenURL returns, so the record is awaited for up to
    // 1000 × 10 ms, about 10 seconds.
    for (int i = 0; i < 1000 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The leading 1 is the argument count: a link split at a space or semicolon would give another
    // number or a shorter text.
    EXPECT_EQ(text, "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    Application::SetLinkOpener("xdg-open");
}

// A desktop without a browser launcher: the link was not opened, and the caller hears so.
TEST(ApplicationTest, AMissingLauncherIsAFailure) {
    testing::TempFolder dir;
    // The path lies in a fresh temporary folder, so nothing can exist there to be started.
    Application::SetLinkOpener((dir / "no-such-opener").string());
    EXPECT_FALSE(Application::OpenURL("https://example.com/"));
    Application::SetLinkOpener("xdg-open");
}

}  // namespace
}  // namespace engine
