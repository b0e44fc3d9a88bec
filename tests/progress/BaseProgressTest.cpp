/*
 * Checks how a progress is saved to the settings store as one XML text per section, under keys
 * that start with a profile prefix, and how it is loaded back. FillEverySection moves the data
 * away from its defaults and Texts turns a progress into strings, so a round trip is judged by
 * comparing the texts from before and after a restart. Tests change the live object through P(),
 * save it explicitly or through an engine event, then read the raw text with Stored() or load
 * again. The last two tests cover the identified lists beneath some sections: ids are not reused
 * and records do not move.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/XmlSerializer.h"
#include "tests/progress/ProgressFixture.h"

using namespace progress;
using data::Cards;
using data::Chests;
using engine::XmlSerializer;
using progresstest::ProgressFixture;

namespace {

// Store keys without their profile prefix. progressId is left out because it is stored as a plain
// number and checked on its own.
const char* const SECTIONS[] = {"battleDeck", "battleDeckSpellsCard", "cards",    "spellsCards",   "chests",
                                "dailyBonus", "dailyMissions",        "game",     "iconUsers",     "player",
                                "premiumShop", "seasons",             "settings", "slotsBoxUnlocking", "tutorial"};

// Every section away from its defaults, lists with several records.
void FillEverySection(Progress& p) {
    // Four places, with id 0 at index 0 and id 1 at index 2. Indexes 1 and 3 stay empty, so the
    // round trip has to keep gaps as well as filled places.
    for (int i = 0; i < 4; ++i) p.battleDeck._cardPlaces.emplace_back();
    p.battleDeck._cardPlaces.At(0).Place(0);
    p.battleDeck._cardPlaces.At(2).Place(1);
    p.battleDeckSpellsCard._cardPlaces.emplace_back().Place(0);
    p.cards.Add(Cards::Dionl);
    p.cards.Add(Cards::Aldero, 3).tier = 2;
    // Tiada takes id 2 and is removed at once. Two cards remain while maxId stays 2, which the
    // round-trip test relies on.
    p.cards.RemoveById(p.cards.Add(Cards::Tiada).Id());
    p.spellsCards.Add(data::SpellsCards{}, 2);
    p.chests.Create(Chests::Golden);
    p.chests.Create(Chests::Sapphire);
    p.chests.countOpens = 7;
    p.dailyBonus.activeDayIndex = 3;
    p.dailyBonus.isTakedReward = true;
    p.dailyBonus.dateTimeEndToNextReward = engine::DateTime(2025, 5, 6);
    p.dailyMissions.dateTimeEndToReset = engine::DateTime(2025, 5, 7);
    p.dailyMissions.mainMission.indexMainReward = 2;
    p.dailyMissions.missions.push_back({4, true, 2.5f});
    p.game.complexity = 0.45f;
    p.game.SetResource(data::GameResources::Coins, 1234);
    // A negative amount, to show that the sign survives the save.
    p.game.SetResource(data::GameResources::Crystals, -7);
    p.game.SetResource(data::GameResources::Energy, 9);
    p.game.isActiveVip = true;
    p.game.dateTimeEndVip = engine::DateTime(2026, 1, 2);
    p.game.isFirstRun = false;
    p.iconUsers.push_back({0, true});
    p.iconUsers.push_back({5, false});
    p.player.level = 4;
    p.player.experience = 17;
    p.player.mmr = 321;
    p.player.icoId = 5;
    // The characters & < > have a meaning in XML, so this name only comes back whole if it is
    // escaped on writing and unescaped on reading.
    p.player.login = "Mira & <Co>";
    // Two wins and one loss, so Played() has to give 3 after the reload.
    p.player.statistics.defaultBattleLevel.AddWins();
    p.player.statistics.defaultBattleLevel.AddLooses();
    p.player.statistics.defaultBattleLevel.AddWins();
    p.player.isNeedShowLevelUp = true;
    p.premiumShop.dateTimeEndToReset = engine::DateTime(2025, 1, 1);
    p.premiumShop.freeCards = Cards::Grodah;
    p.premiumShop.isPurchasedFreeCards = true;
    p.premiumShop.activeCardsOffers = {Cards::Avesy, Cards::Daheim};
    auto& offer = p.premiumShop.offers.datas.emplace_back();
    offer.id = 12;
    offer.type = PremiumShop::Offers::Offer::Types::Temporary;
    offer.isPopular = true;
    offer.isEnable = false;
    offer.dateTimeEnd = engine::DateTime(2025, 2, 3);
    p.premiumShop.purchasesData.Get(data::Purchases::VIP).purchasedQuantity = 2;
    auto& season = p.seasons.emplace_back();
    season.id = 3;
    season.points = 150;
    season.stages.emplace_back().vipPlace.isTakedReward = true;
    season.stages.emplace_back();
    p.settings.musicsVolume = 0.25f;
    p.settings.language = framework::Languages::DE;
    for (int i = 0; i < 4; ++i) p.slotsBoxUnlocking.Create();
    p.slotsBoxUnlocking.Items().At(1).InsertChest(1);
    p.slotsBoxUnlocking.Items().At(1).unlockingState = SlotBoxUnlocking::UnlockingStates::Unlocking;
    p.slotsBoxUnlocking.Items().At(1).progressRangeTime = {engine::DateTime(2025, 3, 3), engine::DateTime(2025, 3, 4)};
    p.slotsBoxUnlocking.quantityStartedUnlocking = 5;
    p.tutorial.patterns.push_back({TutorialsPatterns::Lobby_Chest, true});
    p.tutorial.patterns.push_back({TutorialsPatterns::Lobby_UpgradeCard, false});
}

// The XML of every section, as the save writes it.
std::vector<std::string> Texts(const Progress& p) {
    std::vector<std::string> out;
    p.VisitFields([&](const char*, const auto& field) {
        // Only class-type fields are sections with an XML form. The test drops progressId here at
        // compile time, since it is a plain number.
        if constexpr (std::is_class_v<std::decay_t<decltype(field)>>) out.push_back(XmlSerializer::Serialize(field));
    });
    return out;
}

class BaseProgressTest : public ProgressFixture {};

TEST_F(BaseProgressTest, EverySectionComesBackWholeFromTheStoreFile) {
    FillEverySection(P());
    // Taken before Save, so a change made to the data by the save itself would also show up in the
    // comparison.
    const auto before = Texts(P());
    P().Save();
    for (const char* name : SECTIONS) EXPECT_TRUE(Stored(std::string("1_") + name)) << name;
    // Profile 0 writes under the prefix "1_" but still stores its own number, 0.
    EXPECT_EQ(Stored("1_progressId"), "0");
    Restart();

    // Fetched again because Restart destroys the progress that the earlier P() calls returned.
    auto& p = P();
    EXPECT_TRUE(p.IsLoaded());
    EXPECT_EQ(Texts(p), before);
    EXPECT_EQ(p.cards.maxId, 2);  // the removed third card's id stays spent
    // Runs after the texts are compared, since Create changes the list. With maxId at 2 the new
    // card gets 3, not the freed 2.
    EXPECT_EQ(p.cards.Create().Id(), 3);
    EXPECT_EQ(p.player.login, "Mira & <Co>");
    EXPECT_EQ(p.game.crystals, -7);
    // Compares addresses: Find must return the place inside the deck, not a copy. FillEverySection
    // put id 1 at index 2.
    EXPECT_EQ(p.battleDeck.Find(1), &p.battleDeck._cardPlaces.At(2));
    EXPECT_EQ(p.player.statistics.defaultBattleLevel.Played(), 3);
}

TEST_F(BaseProgressTest, SectionsAreXmlTextsNamedAfterTheirClasses) {
    FillEverySection(P());
    P().Save();
    // Each row needs only a fragment of the stored text, so a key may appear several times. The
    // root element follows the type rather than the key: battleDeckSpellsCard is written as
    // SpellsCardsBattleDeck, and the vectors as ArrayOf plus the record type. Enum values are
    // written by name.
    const struct {
        const char* key;
        const char* fragment;
    } cases[] = {
        {"1_battleDeck", "<BattleDeck>"},
        {"1_battleDeckSpellsCard", "<SpellsCardsBattleDeck>"},
        {"1_cards", "<Card>"},
        {"1_cards", "<type>Dionl</type>"},
        {"1_cards", "<maxId>2</maxId>"},
        {"1_chests", "<ChestIdentifiedItems>"},
        {"1_chests", "<type>Sapphire</type>"},
        {"1_iconUsers", "<ArrayOfIconUser>"},
        {"1_seasons", "<ArrayOfSeason>"},
        {"1_player", "<Player>"},
        {"1_player", "<MMR>321</MMR>"},
        {"1_premiumShop", "<Cards>Avesy</Cards>"},
        {"1_premiumShop", "<type>Temporary</type>"},
        {"1_settings", "<language>DE</language>"},
        {"1_slotsBoxUnlocking", "<unlockingState>Unlocking</unlockingState>"},
        {"1_tutorial", "<type>Lobby_UpgradeCard</type>"},
        {"1_dailyBonus", "<dateTimeEndToNextReward>2025-05-06T00:00:00"},
    };
    for (const auto& c : cases) {
        const auto text = Stored(c.key);
        // An assertion, not an expectation, because the text is dereferenced below.
        ASSERT_TRUE(text) << c.key;
        EXPECT_NE(text->find(c.fragment), std::string::npos) << c.key << " lacks " << c.fragment << "\n" << *text;
    }
}

TEST_F(BaseProgressTest, ProfilesChooseTheirKeyPrefix) {
    // Ids 0 and 1 share the prefix "1_", so the second case overwrites the rows of the first.
    // Other ids, negative ones included, are used as they are.
    const struct {
        int id;
        const char* prefix;
    } cases[] = {{0, "1_"}, {1, "1_"}, {2, "2_"}, {-3, "-3_"}};
    for (const auto& c : cases) {
        P().progressId = c.id;
        P().game.coins = 100 + c.id;
        P().Save();
        EXPECT_EQ(P().Prefix(), c.prefix);
        EXPECT_EQ(Stored(std::string(c.prefix) + "game").value_or("").find("<coins>" + std::to_string(100 + c.id)) !=
                      std::string::npos,
                  true)
            << c.id;
        EXPECT_EQ(Stored(std::string(c.prefix) + "progressId"), std::to_string(c.id));
    }
    // A stored profile 1 under "1_" loads as 1 and keeps using "1_".
    P().progressId = 0;
    // Id 0 selects the "1_" keys, whose last writer was the case with id 1. The load therefore
    // replaces progressId with 1 and brings coins 100 + 1 = 101.
    P().Load();
    EXPECT_EQ(P().progressId, 1);
    EXPECT_EQ(P().Prefix(), "1_");
    EXPECT_EQ(P().game.coins, 101);
}

TEST_F(BaseProgressTest, ASwitchToANeverSavedProfileStartsItFromTheDefaults) {
    P().game.coins = 500;
    P().cards.Add(Cards::Dionl);
    P().Save();

    P().progressId = 2;
    // No "2_" keys exist yet. The load must clear the 500 coins and the card of the first profile
    // instead of carrying them over, and keep the chosen id 2.
    P().Load();
    EXPECT_EQ(P().progressId, 2);
    EXPECT_EQ(P().game.coins, 0);
    EXPECT_TRUE(P().cards.Items().empty());
    P().Save();
    EXPECT_EQ(Stored("2_progressId"), "2");

    // Back on the first profile, its own data.
    P().progressId = 0;
    P().Load();
    EXPECT_EQ(P().game.coins, 500);
    EXPECT_EQ(P().cards.Items().size(), 1u);
}

TEST_F(BaseProgressTest, ResetPutsEverySectionBackToItsDefaultsInTheStore) {
    FillEverySection(P());
    P().progressId = 2;
    P().Save();
    // Remembers the address, because code that holds a reference into the progress must still see
    // valid data after a reset.
    auto* oldPlayer = &P().player.statistics;
    P().ResetProgress();
    EXPECT_EQ(P().progressId, 2);
    EXPECT_EQ(P().game.coins, 0);
    EXPECT_TRUE(P().cards.Items().empty());
    // With maxId back at -1, the next id handed out is 0 again.
    EXPECT_EQ(P().cards.maxId, -1);
    EXPECT_EQ(&P().player.statistics, oldPlayer);  // same object, new values
    EXPECT_EQ(P().player.statistics.defaultBattleLevel.wins, 0);
    // No Save was called after the reset, so ResetProgress has written the defaults itself, under
    // the prefix of the profile it kept.
    EXPECT_EQ(Stored("2_game"), XmlSerializer::Serialize(Game{}));
    EXPECT_EQ(Stored("2_progressId"), "2");
}

TEST_F(BaseProgressTest, ASaveThatChangesNothingWritesNothing) {
    FillEverySection(P());
    P().Save();
    // The baseline is taken after the first save, which does write rows. Five unchanged saves must
    // add none, and one more coin adds exactly one row, that of the game section.
    const auto rows = Store().RowsWritten();
    for (int i = 0; i < 5; ++i) P().Save();
    EXPECT_EQ(Store().RowsWritten(), rows);
    P().game.coins += 1;
    P().Save();
    EXPECT_EQ(Store().RowsWritten(), rows + 1);
}

TEST_F(BaseProgressTest, TheEngineSavesOnPauseQuitAndDestruction) {
    P().game.coins = 1;
    // Resuming (false) must not save, so the key does not exist yet. Only the pause with true
    // writes it.
    world.SendApplicationPause(false);
    EXPECT_FALSE(Stored("1_game"));
    world.SendApplicationPause(true);
    // The fragment ends with the next tag's <, so 1 cannot match 10 or 100.
    EXPECT_NE(Stored("1_game").value_or("").find("<coins>1<"), std::string::npos);

    P().game.coins = 2;
    engine::Destroy(P().gameObject());
    // The destruction, and the save that goes with it, are checked only after a frame has run.
    world.RunFrame();
    EXPECT_NE(Stored("1_game").value_or("").find("<coins>2<"), std::string::npos);

    // The next read builds and loads a new progress.
    EXPECT_EQ(P().game.coins, 2);
    P().game.coins = 3;
    world.SendApplicationQuit();
    EXPECT_NE(Stored("1_game").value_or("").find("<coins>3<"), std::string::npos);
}

TEST_F(BaseProgressTest, AfterQuitBeganInstanceMakesNoNewProgress) {
    P().game.coins = 4;
    world.SendApplicationQuit();
    EXPECT_EQ(Progress::Instance(), &P());  // the existing one, while it lives
    engine::Destroy(P().gameObject());
    world.RunFrame();

    // A null result instead of a late replacement, and the search of the world confirms that the
    // call created no object as a side effect.
    EXPECT_EQ(Progress::Instance(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Progress>(), nullptr);
    EXPECT_NE(Stored("1_game").value_or("").find("<coins>4<"), std::string::npos);
}

TEST_F(BaseProgressTest, IdsOfAListAreNeverHandedOutTwice) {
    IdentifiedItems<Chest> list;
    std::vector<int> created;
    // Collects the id from each creation event, which shows one event per Create and none for
    // removals.
    auto token = list.OnCreateNew().Subscribe([&](Chest& c) { created.push_back(c.Id()); });
    EXPECT_EQ(list.Create().Id(), 0);
    EXPECT_EQ(list.Create().Id(), 1);
    EXPECT_TRUE(list.RemoveById(1));
    // Removing an id that is already gone, or was never given out, reports false and changes
    // nothing.
    EXPECT_FALSE(list.RemoveById(1));
    EXPECT_FALSE(list.RemoveById(42));
    // Id 1 was the highest and has been removed, yet the next is 2: the counter is not worked out
    // from the records that remain.
    EXPECT_EQ(list.Create().Id(), 2);
    EXPECT_TRUE(list.RemoveById(0));
    EXPECT_TRUE(list.RemoveById(2));
    EXPECT_EQ(list.Create().Id(), 3);
    EXPECT_EQ(created, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.FindById(2), nullptr);

    // maxId travels with the list, so a loaded list goes on after its highest id ever.
    auto copy = XmlSerializer::Deserialize<IdentifiedItems<Chest>>(XmlSerializer::Serialize(list));
    // The list holds only id 3 with maxId 3, so the copy continues with 4.
    EXPECT_EQ(copy.Create().Id(), 4);
}

TEST_F(BaseProgressTest, RecordsKeepTheirPlaceWhileTheirListChanges) {
    // This reference is held while thirteen cards are added and one is removed. A container that
    // moved its elements would leave it dangling, and the write to quantity would be lost or
    // invalid.
    auto& first = P().cards.Add(Cards::Dionl);
    for (int i = 2; i < 15; ++i) P().cards.Add(static_cast<Cards>(i));
    P().cards.RemoveById(3);
    first.quantity = 9;
    EXPECT_EQ(P().cards.FindBy(Cards::Dionl)->quantity, 9);
}

}  // namespace
