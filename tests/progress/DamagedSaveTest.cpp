// What a damaged or half-written save does to the player's data: nothing that can be kept is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/XmlSerializer.h"
#include "tests/progress/ProgressFixture.h"

using namespace progress;
using data::Cards;
using engine::XmlSerializer;
using progresstest::ProgressFixture;

namespace {

class DamagedSaveTest : public ProgressFixture {
protected:
    // A store file as an earlier run left it, then a fresh run.
    void StoreBeforeRun(std::initializer_list<std::pair<std::string, std::string>> values) {
        {
            engine::SettingsStore store(folder / engine::SettingsStore::DEFAULT_FILE_NAME);
            for (const auto& [key, value] : values) store.SetString(key, value);
            store.Flush();
        }
        engine::SettingsStore::CloseDefault();
        Progress::Forget();
    }
    static std::string GameWithCoins(int coins) {
        Game game;
        game.coins = coins;
        return XmlSerializer::Serialize(game);
    }
    static std::string TwoCards() {
        CardsIdentifiedItems cards;
        cards.Add(Cards::Dionl, 4);
        cards.Add(Cards::Aldero, 2);
        return XmlSerializer::Serialize(cards);
    }
};

TEST_F(DamagedSaveTest, AnUnreadableSectionIsKeptAndNotSavedOverWhileTheOthersLoad) {
    const std::string damaged = TwoCards().substr(0, 120);  // cut off mid-text
    StoreBeforeRun({{"1_cards", damaged}, {"1_game", GameWithCoins(70)}});

    auto& p = P();
    EXPECT_TRUE(p.IsLoaded());
    EXPECT_TRUE(p.cards.Items().empty());
    EXPECT_EQ(p.game.coins, 70);
    EXPECT_EQ(p.DamagedSections(), std::vector<std::string>{"1_cards"});
    EXPECT_TRUE(log.ContainsError("'1_cards' cannot be read"));
    EXPECT_EQ(Stored("1_cards.backup"), damaged);

    // Saves of the run (the auto-saver's among them) leave the damaged text where it is.
    p.cards.Add(Cards::Tiada);
    p.game.coins = 80;
    AutoProgressSaver::Run();
    world.RunSeconds(0.35);
    p.Save();
    EXPECT_EQ(Stored("1_cards"), damaged);
    EXPECT_NE(Stored("1_game").value_or("").find("<coins>80<"), std::string::npos);

    // Until the player's data is saved over it on purpose; the backup stays.
    p.SaveOverDamagedSections();
    EXPECT_NE(Stored("1_cards").value_or("").find("Tiada"), std::string::npos);
    EXPECT_EQ(Stored("1_cards.backup"), damaged);
    EXPECT_TRUE(p.DamagedSections().empty());
}

TEST_F(DamagedSaveTest, AnUnreadableRecordIsDroppedAndTheRestOfItsListKept) {
    std::string cards = TwoCards();
    const auto at = cards.find("Aldero");
    ASSERT_NE(at, std::string::npos);
    cards.replace(at, 6, "Morwen");  // a hero that a later build no longer has
    std::string tutorial = XmlSerializer::Serialize(Tutorial{});
    Tutorial lessons;
    lessons.patterns.push_back({TutorialsPatterns::Lobby_Chest, true});
    lessons.patterns.push_back({TutorialsPatterns::Lobby_ClickBattle, true});
    tutorial = XmlSerializer::Serialize(lessons);
    tutorial.replace(tutorial.find("Lobby_Chest"), 11, "Lobby_Gone");
    StoreBeforeRun({{"1_cards", cards}, {"1_tutorial", tutorial}, {"1_game", GameWithCoins(5)}});

    auto& p = P();
    ASSERT_EQ(p.cards.Items().size(), 1u);
    EXPECT_EQ(p.cards.Items().front().type, Cards::Dionl);
    EXPECT_EQ(p.cards.Items().front().quantity, 4);
    EXPECT_EQ(p.cards.maxId, 1);
    ASSERT_EQ(p.tutorial.patterns.size(), 1u);
    EXPECT_EQ(p.tutorial.patterns.front().type, TutorialsPatterns::Lobby_ClickBattle);
    EXPECT_EQ(p.game.coins, 5);
    EXPECT_TRUE(p.DamagedSections().empty());
    EXPECT_TRUE(log.ContainsError("Morwen"));
    EXPECT_EQ(Stored("1_cards.backup"), cards);
}

TEST_F(DamagedSaveTest, AnUnreadableProfileNumberIsKeptAndTheSectionsStillLoad) {
    StoreBeforeRun({{"1_game", GameWithCoins(9)}, {"1_progressId", "one"}});
    auto& p = P();
    EXPECT_TRUE(p.IsLoaded());
    EXPECT_EQ(p.game.coins, 9);
    EXPECT_EQ(p.progressId, 0);
    p.Save();
    EXPECT_EQ(Stored("1_progressId"), "one");
    EXPECT_EQ(Stored("1_progressId.backup"), "one");
}

// A section whose writing can be made to fail: refused by the XML writer (as a text with a NUL is), or
// broken by an unexpected failure.
struct Fragile {
    int value = 0;
    enum class Failure { None, Refused, Broken };
    static inline Failure fail = Failure::None;
    ENGINE_FIELDS(value)
};

class FragileProgress : public BaseProgress<FragileProgress> {
public:
    Game first;
    Fragile second;
    Game third;
    ENGINE_FIELDS(first, second, third, progressId)
};

}  // namespace

template <>
struct engine::XmlAdapter<Fragile> {
    static void Write(pugi::xml_node node, const Fragile& value) {
        if (Fragile::fail == Fragile::Failure::Refused)
            throw engine::XmlError("the writer refuses the value");
        if (Fragile::fail == Fragile::Failure::Broken)
            throw std::runtime_error("the section cannot be written");
        node.text().set(value.value);
    }
    static void Read(pugi::xml_node node, Fragile& value, const std::string&) { value.value = node.text().as_int(); }
};

namespace {

TEST_F(DamagedSaveTest, ASaveIsAllOrNothing) {
    auto& p = *FragileProgress::Instance();
    p.first.coins = 1;
    p.third.coins = 1;
    p.Save();

    p.first.coins = 2;
    p.third.coins = 2;
    Fragile::fail = Fragile::Failure::Broken;
    EXPECT_THROW(p.Save(), std::runtime_error);
    Fragile::fail = Fragile::Failure::None;
    engine::SettingsStore::CloseDefault();  // what is left in the store is flushed as it closes
    EXPECT_NE(Stored("1_first").value_or("").find("<coins>1<"), std::string::npos);
    EXPECT_NE(Stored("1_third").value_or("").find("<coins>1<"), std::string::npos);
    FragileProgress::Forget();
}

TEST_F(DamagedSaveTest, ASectionTheWriterRefusesKeepsItsLastTextAndTheOthersAreSaved) {
    auto& p = *FragileProgress::Instance();
    p.second.value = 1;
    p.Save();
    const auto lastSecond = Stored("1_second");

    p.first.coins = 2;
    p.second.value = 2;
    p.third.coins = 2;
    Fragile::fail = Fragile::Failure::Refused;
    EXPECT_NO_THROW(p.Save());
    EXPECT_NO_THROW(p.Save());
    EXPECT_EQ(p.RefusedSections(), std::vector<std::string>{"1_second"});
    EXPECT_EQ(log.CountErrors(), 1) << "one line, not one a save";
    EXPECT_TRUE(log.ContainsError("'1_second' cannot be saved (the writer refuses the value)"));
    EXPECT_EQ(Stored("1_second"), lastSecond);
    EXPECT_NE(Stored("1_first").value_or("").find("<coins>2<"), std::string::npos);
    EXPECT_NE(Stored("1_third").value_or("").find("<coins>2<"), std::string::npos);

    Fragile::fail = Fragile::Failure::None;
    p.Save();
    EXPECT_TRUE(p.RefusedSections().empty());
    EXPECT_NE(Stored("1_second").value_or("").find(">2<"), std::string::npos);
    FragileProgress::Forget();
}

TEST_F(DamagedSaveTest, AProgressThatDidNotLoadIsNotSavedOverTheStore) {
    StoreBeforeRun({{"1_game", GameWithCoins(300)}});
    // The data folder cannot be reached while the progress loads ...
    std::ofstream(folder / "blocked") << "a file, not a folder";
    engine::DataFolder::SetOverride(folder / "blocked" / "data");
    auto& p = P();
    EXPECT_FALSE(p.IsLoaded());
    EXPECT_TRUE(log.ContainsError("could not be loaded"));

    // ... and can when it is saved: the stored progress stays.
    engine::DataFolder::SetOverride(folder.path());
    p.Save();
    world.SendApplicationPause(true);
    EXPECT_NE(Stored("1_game").value_or("").find("<coins>300<"), std::string::npos);

    // A load that succeeds later makes it the player's progress again.
    p.Load();
    EXPECT_TRUE(p.IsLoaded());
    EXPECT_EQ(p.game.coins, 300);
    p.game.coins = 301;
    p.Save();
    EXPECT_NE(Stored("1_game").value_or("").find("<coins>301<"), std::string::npos);
}

}  // namespace
