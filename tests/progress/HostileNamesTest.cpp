// Player names as a player (or a paste) can type them: markup, control characters, bytes that are not UTF-8,
// a NUL, 10,000 characters. Each is saved and read back as typed (a NUL taken out by the name's setter), and
// every section stays writable. A NUL that reaches the saved name some other way is refused clearly by the
// save, which keeps the player section's last text and saves everything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/progress/ProgressFixture.h"
#include "tests/progress/SectionsCheck.h"

namespace {

using namespace progress;
using namespace std::string_literals;
using progresstest::ProgressFixture;

class HostileNamesTest : public ProgressFixture {};

std::string ControlCharacters() {
    std::string s = "Mi";
    for (char c = 1; c < 32; ++c) s.push_back(c);
    return s + "\x7f" + "ra";
}

TEST_F(HostileNamesTest, NamesAreKeptAsTypedAcrossASaveAndARun) {
    struct Case {
        const char* what;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"markup", "<size=1000><color=#ff0000>BIG", "<size=1000><color=#ff0000>BIG"},
        {"XML of the save itself", "</login><level>99</level><login>", "</login><level>99</level><login>"},
        {"references and a CDATA end", "&amp; &#0; ]]>", "&amp; &#0; ]]>"},
        {"control characters", ControlCharacters(), ControlCharacters()},
        {"line ends", "Mira\r\nthe\rBold\n", "Mira\r\nthe\rBold\n"},
        {"only blanks", "   ", "   "},
        {"blanks around", "\t Mira \t", "\t Mira \t"},
        {"invalid UTF-8", "Mi\x80ra\xc3 \xed\xa0\x80 \xc0\xaf \xfe\xff",
         "Mi\x80ra\xc3 \xed\xa0\x80 \xc0\xaf \xfe\xff"},
        {"a NUL", "Mi\0ra"s, "Mira"},
        {"NULs only", "\0\0"s, ""},
        {"empty", "", ""},
        {"10,000 characters", std::string(10000, 'M'), std::string(10000, 'M')},
        {"10,000 characters of markup",
         [] {
             std::string s;
             while (s.size() < 10000) s += "<b>";
             return s;
         }(),
         [] {
             std::string s;
             while (s.size() < 10000) s += "<b>";
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& p = P();
        p.player.SetLogin(c.typed);
        EXPECT_EQ(p.player.Login(), c.kept);
        progresstest::TouchEverySection(p);
        log.Clear();
        p.Save();
        EXPECT_EQ(log.CountErrors(), 0);
        EXPECT_TRUE(p.RefusedSections().empty());
        progresstest::ExpectEverySectionStored(p, [&](const std::string& key) { return Stored(key); });

        Restart();
        EXPECT_EQ(P().player.Login(), c.kept);
        EXPECT_EQ(P().player.login, c.kept);
        EXPECT_TRUE(P().DamagedSections().empty());
    }
}

TEST_F(HostileNamesTest, ANulInTheSavedNameIsRefusedClearlyAndTheRestIsSaved) {
    auto& p = P();
    p.player.SetLogin("Mira");
    p.player.level = 2;
    p.Save();
    const auto lastPlayer = Stored("1_player");
    ASSERT_TRUE(lastPlayer);

    // A name written past the setter, with a NUL in it.
    p.player.login = "Mi\0ra"s;
    p.player.level = 3;
    progresstest::TouchEverySection(p);
    log.Clear();
    EXPECT_NO_THROW(p.Save());
    EXPECT_EQ(p.RefusedSections(), std::vector<std::string>{"1_player"});
    EXPECT_EQ(Stored("1_player"), lastPlayer) << "its last text stays, never a name cut at the NUL";
    EXPECT_EQ(log.CountErrors(), 1);
    EXPECT_TRUE(log.ContainsError("'1_player' cannot be saved"));
    EXPECT_TRUE(log.ContainsError("Player.login has a NUL character at position 2"));
    progresstest::ExpectEverySectionStored(p, [&](const std::string& key) { return Stored(key); },
                                           {"1_player"});

    // The auto-saver goes on saving the rest, without a line on every pass.
    p.game.coins += 10;
    AutoProgressSaver::Run();
    world.RunSeconds(0.35);
    AutoProgressSaver::Stop();
    EXPECT_EQ(log.CountErrors(), 1);
    progresstest::ExpectEverySectionStored(p, [&](const std::string& key) { return Stored(key); },
                                           {"1_player"});

    // Once the name can be written, the section is saved again.
    p.player.SetLogin(p.player.login);
    p.Save();
    EXPECT_TRUE(p.RefusedSections().empty());
    EXPECT_TRUE(log.Contains("'1_player' can be saved again"));
    progresstest::ExpectEverySectionStored(p, [&](const std::string& key) { return Stored(key); });
    Restart();
    EXPECT_EQ(P().player.login, "Mira");
    EXPECT_EQ(P().player.level, 3);
}

TEST_F(HostileNamesTest, ARefusedSectionIsNotSavedOnTheWayOutEither) {
    auto& p = P();
    p.player.SetLogin("Mira");
    p.Save();
    p.player.login = "\0"s;
    p.game.coins = 42;
    Restart();  // the progress saves itself as it is destroyed
    EXPECT_EQ(P().player.login, "Mira");
    EXPECT_EQ(P().game.coins, 42);
    EXPECT_TRUE(P().DamagedSections().empty());
}

}  // namespace
