// Saves that an earlier build, a crash or a hand edit left wrong in ways the reader alone does not see: a
// profile number that belongs to another profile's keys, and id lists whose maxId is below their ids. Each is
// loaded or refused clearly, and every section stays writable (and is read back on the next run).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/XmlSerializer.h"
#include "tests/progress/ProgressFixture.h"
#include "tests/progress/SectionsCheck.h"

namespace {

using namespace progress;
using data::Cards;
using data::Chests;
using engine::XmlSerializer;
using progresstest::ProgressFixture;

// Each test writes a store file by hand, lets a fresh run load it, then changes and saves the
// progress and restarts to see what the next run reads. Both tests loop over cases in one folder,
// so StoreBeforeRun has to wipe the previous case from the file and from memory.
class BadSavesTest : public ProgressFixture {
protected:
    // A store file as an earlier run left it, then a fresh run.
    void StoreBeforeRun(const std::vector<std::pair<std::string, std::string>>& values) {
        {
            // The inner block closes this store before the run under test opens the same file.
            engine::SettingsStore store(folder / engine::SettingsStore::DEFAULT_FILE_NAME);
            store.DeleteAll();
            for (const auto& [key, value] : values) store.SetString(key, value);
            store.Flush();
        }
        // Drops the default store and the loaded progress. Otherwise the next P() would go on with
        // the previous case's data instead of reading the new file.
        engine::SettingsStore::CloseDefault();
        Progress::Forget();
    }
    // The run's progress on the profile (the first load reads "1_"; the debug panel's switch reads another).
    Progress& OnProfile(int profile) {
        auto& p = P();
        // Compares with the number that was loaded, not with 0. With "1" stored and profile 0
        // asked for, the first load ends at 1, so the number is set back to 0 and the keys are
        // read again.
        if (profile != p.progressId) {
            p.progressId = profile;
            p.Load();
        }
        return p;
    }
    // Serializes a real Game, so the stored text has the form the reader expects and only the
    // profile number is wrong.
    static std::string GameWithCoins(int coins) {
        Game game;
        game.coins = coins;
        return XmlSerializer::Serialize(game);
    }
    // Opens the file with a store of its own, so it sees what was written and not what is in
    // memory. It looks for sixteen keys only, including those under "2_", "3_" and "-3_", where
    // sections would land if a wrong number were believed.
    std::set<std::string> StoredKeys() {
        engine::SettingsStore reader(folder / engine::SettingsStore::DEFAULT_FILE_NAME);
        std::set<std::string> keys;
        for (const char* prefix : {"1_", "2_", "3_", "-3_"})
            for (const char* name : {"game", "player", "cards", "progressId"})
                if (reader.HasKey(std::string(prefix) + name)) keys.insert(std::string(prefix) + name);
        return keys;
    }
};

// Profiles 0 and 1 share the "1_" keys, so either number is accepted there. A number whose prefix
// differs from the keys it was read from is damaged, and the profile keeps the number it was
// loading as: "2" under "1_" leaves 0, and "3" read as profile 1 leaves 1.
TEST_F(BadSavesTest, AProfileNumberOfAnotherPrefixIsADamagedSectionAndTheProfileKeepsItsKeys) {
    struct Case {
        const char* what;
        int profile;         // the profile whose keys are read
        const char* stored;  // the text under its progressId key
        int loaded;          // the profile number after the load
        bool damaged;
    } cases[] = {
        {"2 under the 1_ keys", 0, "2", 0, true},
        {"-3 under the 1_ keys", 0, "-3", 0, true},
        {"3 under the 1_ keys, read as profile 1", 1, "3", 1, true},
        {"1 under the 1_ keys", 0, "1", 1, false},
        {"0 under the 1_ keys", 0, "0", 0, false},
        {"0 under the 1_ keys, read as profile 1", 1, "0", 0, false},
        {"2 under the 2_ keys", 2, "2", 2, false},
        {"3 under the 2_ keys", 2, "3", 2, true},
        {"1 under the 2_ keys", 2, "1", 2, true},
        {"0 under the 2_ keys", 2, "0", 2, true},
        {"not a number under the 1_ keys", 0, "one", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string prefix = Progress::PrefixOf(c.profile);
        // Only these two sections exist. The others are absent, which must not count as an error
        // in the undamaged cases.
        StoreBeforeRun({{prefix + "game", GameWithCoins(70)}, {prefix + "progressId", c.stored}});
        log.Clear();

        auto& p = OnProfile(c.profile);
        EXPECT_TRUE(p.IsLoaded());
        EXPECT_EQ(p.progressId, c.loaded);
        EXPECT_EQ(p.Prefix(), prefix);
        EXPECT_EQ(p.game.coins, 70) << "the sections load";
        // The one key that Save must leave alone in a damaged case, and no key otherwise.
        const std::set<std::string> held =
            c.damaged ? std::set<std::string>{prefix + "progressId"} : std::set<std::string>{};
        EXPECT_EQ(p.DamagedSections(), std::vector<std::string>(held.begin(), held.end()));
        if (c.damaged) {
            EXPECT_TRUE(log.ContainsError("'" + prefix + "progressId' cannot be read")) << "logged";
            EXPECT_EQ(Stored(prefix + "progressId.backup"), c.stored) << "kept under its backup key";
        } else {
            EXPECT_EQ(log.CountErrors(), 0);
        }

        // Every section is written, under the keys it was read from, and nowhere else.
        progresstest::TouchEverySection(p);
        p.Save();
        progresstest::ExpectEverySectionStored(
            p, [&](const std::string& key) { return Stored(key); }, held);
        // Saving does not overwrite a damaged number: "2" stays in the file although the progress
        // runs as 0. An undamaged one is written as loaded.
        EXPECT_EQ(Stored(prefix + "progressId"),
                  c.damaged ? std::string(c.stored) : std::to_string(c.loaded));
        // Compares the whole set, so a section saved under another profile's prefix fails here
        // too.
        EXPECT_EQ(StoredKeys(), (std::set<std::string>{prefix + "game", prefix + "player", prefix + "cards",
                                                       prefix + "progressId"}));

        // The next run reads what this one wrote.
        Restart();
        auto& next = OnProfile(c.profile);
        EXPECT_EQ(next.game.coins, 71) << "the progress of the run is not lost";
        EXPECT_EQ(next.progressId, c.loaded);

        // Saved over on purpose, the profile number is the one of its keys again.
        next.SaveOverDamagedSections();
        EXPECT_EQ(Stored(prefix + "progressId"), std::to_string(c.loaded));
        Restart();
    }
}

// A new record gets maxId + 1, so a maxId below an existing id would hand that id out twice.
// Loading has to raise it to the highest id in the list and never lower it.
TEST_F(BadSavesTest, AnIdListWhoseMaxIdIsBelowItsIdsHandsOutOnlyNewIds) {
    // Each case stores one section, loads it and creates one record: the new id, and the maxId it loaded
    // with.
    struct Case {
        const char* what;
        const char* key;
        std::function<std::string()> stored;
        // Returns the maxId found after loading together with the id of one record created from
        // it.
        std::function<std::pair<int, int>(Progress&)> loadedMaxIdAndNewId;
        int maxId, newId;
        // Whether loading had to raise maxId, which it reports in the log.
        bool mended;
    };
    auto chests = [](std::initializer_list<int> ids, int maxId) {
        ChestIdentifiedItems list;
        for (int id : ids) list.Create(Chests::Golden).SetId(id);
        // Set last, so that whatever Create did to maxId while the list was filled is overwritten.
        list.maxId = maxId;
        return XmlSerializer::Serialize(list);
    };
    // Cards are added by kind, so each id goes to the next kind in the enum: ids 0 and 1 go to its
    // first two values.
    auto cards = [](std::initializer_list<int> ids, int maxId) {
        CardsIdentifiedItems list;
        int i = 0;
        for (int id : ids) {
            Card& card = list.Add(engine::Enum<Cards>::Values()[static_cast<std::size_t>(i++)]);
            card.SetId(id);
        }
        list.maxId = maxId;
        return XmlSerializer::Serialize(list);
    };
    auto spells = [](std::initializer_list<int> ids, int maxId) {
        SpellsCardsIdentifiedItems list;
        int i = 0;
        for (int id : ids)
            list.Add(engine::Enum<data::SpellsCards>::Values()[static_cast<std::size_t>(i++)]).SetId(id);
        list.maxId = maxId;
        return XmlSerializer::Serialize(list);
    };
    auto slots = [](std::initializer_list<int> ids, int maxId) {
        SlotsBoxUnlockingIdentifiedItems list;
        for (int id : ids) list.Create().SetId(id);
        list.maxId = maxId;
        return XmlSerializer::Serialize(list);
    };
    auto newChest = [](Progress& p) {
        // Read before the record is created, because creating it uses up the next id.
        const int m = p.chests.maxId;
        return std::pair{m, p.chests.Create(Chests::Ruby).Id()};
    };
    auto newCard = [](Progress& p) {
        const int m = p.cards.maxId;
        return std::pair{m, p.cards.Add(Cards::Vulunis).Id()};
    };
    auto newSpell = [](Progress& p) {
        const int m = p.spellsCards.maxId;
        return std::pair{m, p.spellsCards.Add(data::SpellsCards::FireBall).Id()};
    };
    auto newSlot = [](Progress& p) {
        const int m = p.slotsBoxUnlocking.maxId;
        return std::pair{m, p.slotsBoxUnlocking.Create().Id()};
    };
    // Chests 5 and 1 under maxId 3 show that the highest id counts, not the last: maxId becomes 5
    // and the new chest gets 6. A maxId above the ids stays, so 0 and 1 under 4 give 5, and an
    // empty list under 2 gives 3.
    const Case cases[] = {
        {"chests 0, 1, 2 under maxId 0", "1_chests",
         [&] {
             return chests({0, 1, 2}, 0);
         },
         newChest, 2, 3, true},
        {"chests 0, 1, 2 under maxId -1", "1_chests",
         [&] {
             return chests({0, 1, 2}, -1);
         },
         newChest, 2, 3, true},
        {"chests 5, 1 under maxId 3", "1_chests",
         [&] {
             return chests({5, 1}, 3);
         },
         newChest, 5, 6, true},
        {"cards 0, 1 under maxId -1", "1_cards",
         [&] {
             return cards({0, 1}, -1);
         },
         newCard, 1, 2, true},
        {"spell cards 0, 4 under maxId 2", "1_spellsCards",
         [&] {
             return spells({0, 4}, 2);
         },
         newSpell, 4, 5, true},
        {"slots 0 to 3 under maxId 1", "1_slotsBoxUnlocking",
         [&] {
             return slots({0, 1, 2, 3}, 1);
         },
         newSlot, 3, 4, true},
        {"chests 0, 1 under maxId 4: ids already spent stay spent", "1_chests",
         [&] {
             return chests({0, 1}, 4);
         },
         newChest, 4, 5, false},
        {"an empty list under maxId 2", "1_chests", [&] { return chests({}, 2); }, newChest, 2, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreBeforeRun({{c.key, c.stored()}});
        log.Clear();
        auto& p = P();
        const auto [maxId, newId] = c.loadedMaxIdAndNewId(p);
        EXPECT_EQ(maxId, c.maxId);
        EXPECT_EQ(newId, c.newId);
        // Checked both ways: the message must appear when maxId was raised and must be absent when
        // it was already high enough.
        EXPECT_EQ(log.ContainsError(std::string("'") + c.key + "' had maxId"), c.mended);
        EXPECT_TRUE(p.DamagedSections().empty()) << "nothing is lost, nothing held";

        // Every id of each list is its own, and every section is writable.
        std::set<int> chestIds, cardIds, slotIds;
        // insert reports false for an id already in the set, so a duplicate fails and is named.
        for (const auto& r : p.chests.Items())
            EXPECT_TRUE(chestIds.insert(r.Id()).second) << "chest id " << r.Id();
        for (const auto& r : p.cards.Items())
            EXPECT_TRUE(cardIds.insert(r.Id()).second) << "card id " << r.Id();
        for (const auto& r : p.slotsBoxUnlocking.Items())
            EXPECT_TRUE(slotIds.insert(r.Id()).second) << "slot id " << r.Id();
        progresstest::TouchEverySection(p);
        p.Save();
        progresstest::ExpectEverySectionStored(p, [&](const std::string& key) { return Stored(key); });
        // Counted after TouchEverySection, so that chests it may have added are included in what
        // the next run must find.
        const auto chestsSaved = p.chests.Items().size();
        // Clears the first load's message, so that one found below can only come from the reload.
        log.Clear();
        Restart();
        EXPECT_EQ(P().chests.Items().size(), chestsSaved);
        EXPECT_FALSE(log.ContainsError("had maxId")) << "the mended maxId was saved";
        Restart();
    }
}

}  // namespace
