/*
 * Checks how a text table becomes lookups in a current language, and how a change of that language
 * is announced. Most tests load a small inline table, switch language and read one key back, while
 * the last one loads the shipped table. The localizer is static state shared by the process, so
 * the fixture resets it around each test. A second load without a reset throws. Captured log
 * errors tell a text that is missing from one that is merely empty.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/localization/Localizer.h"

using framework::Languages;
using framework::Localizer;

namespace {
// The log capture is a member, so it is already listening when SetUp runs and counts errors for
// one test alone.
class LocalizerTest : public ::testing::Test {
protected:
    void SetUp() override { Localizer::Reset(); }
    void TearDown() override { Localizer::Reset(); }
    engine::LogCapture log;
};
}  // namespace

TEST_F(LocalizerTest, LooksUpTheCurrentLanguageAndFollowsChange) {
    Localizer::InitFromText("key;EN;UA;PL;DE;HI\nK;T1;T2;T3;T4;T5\n");
    EXPECT_TRUE(Localizer::IsInited());
    EXPECT_EQ(Localizer::Current(), Languages::EN);
    EXPECT_EQ(Localizer::Localize("K"), "T1");
    // EN comes last so that going back to the starting language is tested too.
    const std::vector<std::pair<Languages, std::string>> cases{
        {Languages::UA, "T2"}, {Languages::PL, "T3"}, {Languages::DE, "T4"}, {Languages::HI, "T5"}, {Languages::EN, "T1"}};
    for (auto& [language, text] : cases) {
        Localizer::Change(language);
        EXPECT_EQ(Localizer::Current(), language);
        EXPECT_EQ(Localizer::Localize("K"), text);
    }
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(LocalizerTest, MissingTextLogsTheKeyAndGivesEmpty) {
    // The doubled backslash puts a backslash and an n into the table, and the lookup gives back a
    // real line feed. The line has one text, so K exists in EN and is missing in UA.
    Localizer::InitFromText("header\nK;one\\ntwo\n");
    EXPECT_EQ(Localizer::Localize("K"), "one\ntwo");
    Localizer::Change(Languages::UA);
    EXPECT_EQ(Localizer::Localize("K"), "");
    EXPECT_TRUE(log.ContainsError("Undefinded key: K"));
    EXPECT_EQ(Localizer::Localize("k"), "") << "keys are case-sensitive";
}

TEST_F(LocalizerTest, TableRules) {
    struct Case {
        const char* name;
        const char* table;
        Languages language;
        const char* key;
        const char* expected;
    };
    // The two "later line" cases share one table: K;A;B replaces EN and UA, so UA reads "B", while
    // DE has no new field and stays "d".
    const Case cases[] = {
        {"header line is skipped whatever it holds", "K;header;;;;\nK;a;b;c;d;e", Languages::EN, "K", "a"},
        {"Windows line ends leave no carriage return in the last language", "h\r\nK;a;b;c;d;e\r\nL;x\r\n",
         Languages::HI, "K", "e"},
        {"Windows line ends leave no carriage return in a key", "h\r\nK;a;b;c;d;e\r\nL;x\r\n", Languages::EN, "L", "x"},
        {"later line wins for the fields it has", "h\nK;a;b;c;d;e\nK;A;B", Languages::UA, "K", "B"},
        {"later line keeps earlier texts it lacks", "h\nK;a;b;c;d;e\nK;A;B", Languages::DE, "K", "d"},
        {"empty field is an empty text", "h\nK;a;;c;d;e", Languages::UA, "K", ""},
        {"fields after the fifth language are ignored", "h\nK;a;b;c;d;e;extra", Languages::HI, "K", "e"},
        {"no trimming of texts", "h\nK; a ;b;c;d;e", Languages::EN, "K", " a "},
    };
    for (const auto& c : cases) {
        // Without this reset the second case would throw, because the localizer is still loaded
        // from the first.
        Localizer::Reset();
        Localizer::InitFromText(c.table);
        Localizer::Change(c.language);
        EXPECT_TRUE(Localizer::Contains(c.key)) << c.name;
        EXPECT_EQ(Localizer::Localize(c.key), c.expected) << c.name;
    }
    // One case reads an empty field. No error may be logged for it, since a text that is present
    // but empty counts as found.
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(LocalizerTest, CarriageReturnsNeverReachKeysOrTexts) {
    // The two lines end in different columns: a stray '\r' would cling to the HI text of K and to
    // the EN text of L.
    const auto table = Localizer::Parse("h\r\nK;a;b;c;d;e\r\nL;x\r\n");
    for (auto& [language, texts] : table)
        for (auto& [key, text] : texts) {
            EXPECT_EQ(key.find('\r'), std::string::npos);
            EXPECT_EQ(text.find('\r'), std::string::npos);
        }
    EXPECT_EQ(table.at(Languages::EN).at("L"), "x");
    EXPECT_EQ(table.at(Languages::HI).at("K"), "e");
}

TEST_F(LocalizerTest, ChangeAlwaysRaisesAndInitRaisesEnglish) {
    std::vector<Languages> heard;
    // Subscribing before the load is what lets the list catch the event raised by the load itself.
    auto token = Localizer::OnChanged().Subscribe([&](Languages l) { heard.push_back(l); });
    Localizer::InitFromText("h\nK;a;b;c;d;e");
    Localizer::Change(Languages::EN);
    Localizer::Change(Languages::PL);
    // The first EN comes from the load, the second from a change to the language already set, and
    // PL from a real change.
    EXPECT_EQ(heard, (std::vector<Languages>{Languages::EN, Languages::EN, Languages::PL}));
}

TEST_F(LocalizerTest, SecondInitFailsAndKeepsTheTable) {
    Localizer::InitFromText("h\nK;a");
    // The exception is caught by hand because its exact message is part of the check.
    try {
        Localizer::InitFromText("h\nK;b");
        FAIL() << "a second Init must throw";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Localizer IsInited = True");
    }
    // The failed load must leave the first table in place, so K is still "a" and not "b".
    EXPECT_EQ(Localizer::Localize("K"), "a");
}

TEST_F(LocalizerTest, BeforeInitEveryKeyIsEmpty) {
    EXPECT_FALSE(Localizer::IsInited());
    EXPECT_EQ(Localizer::Localize("VICTORY"), "");
    EXPECT_TRUE(log.ContainsError("Undefinded key: VICTORY"));
}

TEST_F(LocalizerTest, InitReadsTheShippedTable) {
    engine::Resources::SetRoot(std::string(GAME_SOURCE_DIR) + "/assets");
    Localizer::Init();
    // These two words come from the shipped table, so rewording VICTORY there means changing this
    // test too.
    EXPECT_EQ(Localizer::Localize("VICTORY"), "Victory");
    Localizer::Change(Languages::DE);
    EXPECT_EQ(Localizer::Localize("VICTORY"), "Sieg");
}
