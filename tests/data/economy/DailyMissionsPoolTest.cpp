// The daily missions pool as the missions service reads it: each mission's kind and count, the getter of the
// main reward card and the main reward map, and the records the designer's tool makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/configs/DataSetError.h"
#include "data/economy/DailyMissionDataFactory.h"
#include "tests/data/DataSetsFixture.h"
#include "tests/framework/ScriptedRandom.h"

namespace datatest {
namespace {

using namespace data;

// Checks how a written missions document becomes a pool of missions and a main reward that can be
// drawn. The helpers build the JSON; a test passes it to Write and then reads it through
// DailyMissionsConfig::Instance(), so the document has to be written first. The loaded pool is
// shared state, and tests that go through several documents call Unload after each one. Draws come
// from a scripted random source, which makes the drawn card predictable.
class DailyMissionsPool : public DataSetsFixture {
protected:
    // The count's field name is a parameter because the kinds used here store their count under
    // different names, such as _openChests and _heroKills.
    static nlohmann::json Mission(int id, const std::string& kind, const std::string& countField, int count) {
        return {{"_id", id},
                {"_missionData", {{"kind", kind}, {countField, count}}},
                {"_reward", Pair("GameResources", 1, {{"quantity", 10}})}};
    }
    // A getter of the given kind over hero cards, and a map of the given (card, quantity) entries.
    static nlohmann::json Doc(const nlohmann::json& getter, const std::vector<std::pair<int, int>>& rewards,
                              const nlohmann::json& missions = nlohmann::json::array()) {
        // Made an array explicitly: a default json value is null, so an empty reward list would be
        // written as null instead of [].
        nlohmann::json entries = nlohmann::json::array();
        for (auto [card, quantity] : rewards)
            entries.push_back({{"_key", Enum("Cards", card)}, {"_value", {{"quantity", quantity}}}});
        return {{"_enumsGetterSerialize", {{"_getter", getter}}},
                {"_mainRewardMap", {{"_keyValuePairs", entries}}},
                {"_missions", missions}};
    }
    // A range of 1 to 1 makes the getter yield a single card. It still takes two numbers from the
    // random source: how many cards to pick, then the index in _arr.
    static nlohmann::json RandomGetter(const std::vector<int>& cards) {
        nlohmann::json arr = nlohmann::json::array();
        for (int card : cards) arr.push_back({{"_current", Enum("Cards", card)}});
        return {{"kind", "RandomEnumsGetter"}, {"_range", {{"min", 1}, {"max", 1}}}, {"_arr", arr}};
    }
};

TEST_F(DailyMissionsPool, EachMissionReadsItsKindAndCount) {
    Write("DailyMissionsConfig",
          Doc(RandomGetter({0}), {{0, 5}},
              {Mission(1, "LaunchGameHandler.Data", "_launchGames", 1),
               Mission(2, "OpenChestHandler.Data", "_openChests", 3),
               Mission(3, "PlayBattlesHandler.Data", "_playBattles", 5),
               Mission(4, "WinBattlesHandler.Data", "_winBattles", 2),
               Mission(5, "KillHeroCardHandler.Data", "_heroKills", 4)}));
    struct Case {
        int id;
        Missions type;
        float target;
        const char* caption;  // nullptr: the kind has no caption
    };
    // Apart from the first, the targets differ from 1, the count the factory gives, so a count
    // that was not read would show.
    const std::vector<Case> cases{{1, Missions::LaunchGame, 1, "LAUNCH_GAME"},
                                  {2, Missions::OpenChest, 3, "OPEN_CHESTS"},
                                  {3, Missions::PlayBattles, 5, "PLAY_BATTLES"},
                                  {4, Missions::WinBattles, 2, "WIN_BATTLES"},
                                  {5, Missions::KillHeroCard, 4, nullptr}};
    const auto& pool = DailyMissionsConfig::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto* data = pool.Get(c.id)->Data();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->MissionType(), c.type);
        EXPECT_EQ(data->Target(), c.target);
        if (c.caption)
            EXPECT_EQ(data->Caption(), c.caption);
        else
            EXPECT_THROW((void)data->Caption(), std::logic_error);
    }
    // A copy of the pool keeps its own records.
    const DailyMissionsConfig::MissionWrapper copy = *pool.Get(2);
    // Different addresses show that copying a wrapper clones its mission data; the count of 3
    // below shows that the values came along.
    EXPECT_NE(copy.Data(), pool.Get(2)->Data());
    EXPECT_EQ(copy.Data()->Target(), 3);
}

TEST_F(DailyMissionsPool, AnUnknownKindOrGetterNamesTheField) {
    struct Case {
        const char* name;
        nlohmann::json doc;
        std::string error;
    };
    // A list of one mission goes through json::array, because braces around a single json value
    // may be taken as a copy of that value instead of an array of one. The expected texts give the
    // data set, then the path to the field with a zero-based index.
    const std::vector<Case> cases{
        {"an unknown mission kind", Doc(RandomGetter({0}), {{0, 5}}, nlohmann::json::array({Mission(1, "HealHandler.Data", "_x", 1)})),
         "DataSets/DailyMissionsConfig: _missions[0]._missionData.kind: 'HealHandler.Data' is not a kind of mission"},
        {"a mission kind not named",
         Doc(RandomGetter({0}), {{0, 5}},
             nlohmann::json::array({{{"_id", 1}, {"_missionData", {{"_winBattles", 1}}}}})),
         "DataSets/DailyMissionsConfig: _missions[0]._missionData.kind: the mission's kind is not named"},
        {"an unknown getter kind", Doc({{"kind", "LotteryEnumsGetter"}}, {{0, 5}}),
         "DataSets/DailyMissionsConfig: _enumsGetterSerialize._getter.kind: 'LotteryEnumsGetter' is not a kind of "
         "enum getter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("DailyMissionsConfig", c.doc);
        try {
            (void)DailyMissionsConfig::Instance();
            ADD_FAILURE() << "loaded";
        } catch (const DataSetError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        // Reached after a failed load too, since the catch has dealt with the error, so the next
        // case reads its own document.
        DailyMissionsConfig::Unload();
    }
}

TEST_F(DailyMissionsPool, TheMainRewardIsTheGettersFirstCardWithItsMapEntry) {
    // The map in its own order: Grodah (3), Aldero (0), Dionl (1).
    Write("DailyMissionsConfig", Doc(RandomGetter({1, 3, 0}), {{3, 20}, {0, 10}, {1, 15}}));
    const auto& pool = DailyMissionsConfig::Instance();
    fwtest::ScriptedRandom random;
    random.Ints({1, 1});  // one pick, the second card of the getter: Grodah
    // The drawn card is looked up in the map by key, not by position: index 1 in the getter is
    // card 3, whose entry holds 20, while index 1 in the map is Aldero with 10.
    const auto [key, entry] = pool.DropMainReward();
    EXPECT_TRUE(key == Cards::Grodah);
    EXPECT_EQ(entry.quantity, 20);
    EXPECT_EQ(random.source->PendingInts(), 0u) << "only the first card is drawn";

    // Indexes follow the map's order 3, 0, 1 and not the getter's 1, 3, 0, so Grodah is 0 and
    // Dionl is 2. A card without an entry, or a value of another enum, gives -1.
    EXPECT_EQ(pool.GetIndexMainReward(framework::EnumValue::Of(Cards::Grodah)), 0);
    EXPECT_EQ(pool.GetIndexMainReward(framework::EnumValue::Of(Cards::Dionl)), 2);
    EXPECT_EQ(pool.GetIndexMainReward(framework::EnumValue::Of(Cards::Daheim)), -1);
    EXPECT_EQ(pool.GetIndexMainReward(framework::EnumValue::Of(Chests::Silver)), -1);
    std::vector<std::string> rewards;
    for (const auto& [card, reward] : pool.MainRewards())
        rewards.push_back(card.Name() + " x" + std::to_string(reward.quantity));
    EXPECT_EQ(rewards, (std::vector<std::string>{"Grodah x20", "Aldero x10", "Dionl x15"}));
}

TEST_F(DailyMissionsPool, AMainRewardThatCannotBeDrawnFails) {
    struct Case {
        const char* name;
        nlohmann::json doc;
        std::vector<int> draws;
    };
    // The draws fit how far a case gets. In the first, 1 asks for one card and 0 picks card 4,
    // which a map holding only card 0 lacks. In the second, a count of 0 ends the pick, so no
    // index follows. Without a getter nothing is drawn.
    const std::vector<Case> cases{
        {"a card the map lacks", Doc(RandomGetter({4}), {{0, 10}}), {1, 0}},
        {"a getter that yields nothing",
         Doc({{"kind", "RandomEnumsGetter"}, {"_range", {{"min", 0}, {"max", 0}}}, {"_arr", nlohmann::json::array()}},
             {{0, 10}}),
         {0}},
        {"no getter", {{"_mainRewardMap", {{"_keyValuePairs", nlohmann::json::array()}}}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("DailyMissionsConfig", c.doc);
        fwtest::ScriptedRandom random;
        for (int v : c.draws) random.source->PushInt(v);
        EXPECT_ANY_THROW((void)DailyMissionsConfig::Instance().DropMainReward());
        DailyMissionsConfig::Unload();
    }
}

TEST_F(DailyMissionsPool, TheFactoryMakesEachKindWithItsCountOne) {
    // Walking the enum's own values means that a mission type added later without support in the
    // factory fails here.
    for (Missions kind : engine::Enum<Missions>::Values()) {
        SCOPED_TRACE(engine::Enum<Missions>::Name(kind));
        const auto made = DailyMissionDataFactory::Create(framework::EnumValue::Of(kind));
        EXPECT_EQ(made->MissionType(), kind);
        EXPECT_EQ(made->Target(), 1);
    }
    struct Case {
        framework::EnumValue value;
        const char* error;
    };
    // The text shows the number when the value has no name, as with 7, and the name otherwise, as
    // with Ruby, which is refused because it belongs to another enum.
    const std::vector<Case> refused{{framework::EnumValue::Of(static_cast<Missions>(7)), "Undefined type: 7"},
                                    {framework::EnumValue::Of(Chests::Ruby), "Undefined type: Ruby"}};
    for (const auto& c : refused) {
        try {
            (void)DailyMissionDataFactory::Create(c.value);
            ADD_FAILURE() << c.error;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace datatest
