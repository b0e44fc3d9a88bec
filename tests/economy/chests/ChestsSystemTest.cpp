// Opening a chest: the sound, the count, the opened event and the roll, in that order, over a chest data set
// of the test's own (the rest of the game's data as shipped).
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/economy/ChestsConfig.h"
#include "economy/chests/ChestsSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/economy/EditedDataSets.h"
#include "tests/economy/chests/ScriptedChestRoll.h"
#include "tests/framework/ScriptedRandom.h"

namespace {

using data::Chests;
using economy::ChestRewardHandler;
using economy::ChestsSystem;
using framework::EnumValue;
using json = nlohmann::json;

// Builds one entry of a chest's reward array: the enum's type name and number go under
// `_multyEnums`, the reward's own data under `value`. The number picks the member within the named
// type, so ("GameResources", 1) is the entry that the first test receives back as Coins.
json Pair(const std::string& type, int value, const json& payload) {
    return {{"_multyEnums", {{"_current", {{"serializedType", {{"strType", type}}}, {"enumValue", value}}}}},
            {"value", payload}};
}
// Both ends of the range count: min 5 and max 10 reach the roll as "quantity 5..10", so 10 is a
// legal answer. The percent is on a scale of 100, where 100 drops whatever the chance drawn.
json Reward(float percentDrop, const std::string& rarity, int min, int max) {
    return {
        {"percentDrop", percentDrop}, {"rarity", rarity}, {"quantityRange", {{"min", min}, {"max", max}}}};
}

class ChestsSystemTest : public economytest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Silver holds nothing, Golden some coins and a Rare card; the other kinds are missing.
        const json golden = {{"name", "CHEST_GOLDEN"},
                             {"rewards",
                              {{"_array",
                                {Pair("GameResources", 1, Reward(100, "Common", 5, 10)),
                                 Pair("CardsTypes", 1, Reward(100, "Rare", 1, 1))}}}}};
        // Silver has no `rewards` key at all, so the tests also cover a chest record that lacks
        // the list.
        const json chests = {{"_chests",
                              {{"_keyValuePairs",
                                {{{"_key", "Silver"}, {"_value", {{"name", "CHEST_SILVER"}}}},
                                 {{"_key", "Golden"}, {"_value", golden}}}}}}};
        dataSets.Replace<data::ChestsConfig>(chests);

        // Each test gets a new backend, so its list of plays starts empty and Played() sees this
        // test's sounds alone.
        engine::Audio::SetBackend(std::make_unique<engine::SilentAudioBackend>());
        framework::SoundManagerTemplate::Register();
    }

    // The effects played so far, by clip name.
    static std::string Played() {
        std::string played;
        for (const auto& play : engine::Audio::Silent()->Plays()) {
            // Clips outside an "SFXs" path are skipped, so other sounds cannot upset the expected
            // text.
            if (play.clip.find("SFXs") == std::string::npos) continue;
            if (!played.empty()) played += ", ";
            // The stem drops folder and extension: a clip "SFXs/Open.wav" would be listed as
            // "Open".
            played += std::filesystem::path(play.clip).stem().string();
        }
        return played.empty() ? "nothing" : played;
    }

    // A member and not a local of SetUp, so that it lives through the test body.
    economytest::EditedDataSets dataSets;
};

TEST_F(ChestsSystemTest, TheOpeningSoundsCountsTellsAndThenRolls) {
    P().player.level = 5;
    std::vector<std::string> transcript;
    // The listener notes the sounds and the saved count at the moment of the event. "played Open,
    // countOpens 1" therefore proves that both came before it, which a check after OpenChest could
    // not.
    engine::ScopedSubscription opened = ChestsSystem::OnOpened().Subscribe([&](Chests chest) {
        transcript.push_back("onOpened " + engine::Enum<Chests>::Name(chest) + ": played " + Played() +
                             ", countOpens " + std::to_string(P().chests.countOpens));
    });
    economytest::ScriptedChestRoll roll;
    // Golden has two entries, hence two chances, but only the coins ask for a quantity: the card's
    // range 1..1 is settled without a draw. A second quantity draw would find the queue empty and
    // throw.
    roll.Chances({0.0, 0.0}).Quantities({10});
    // The draws go into the same transcript as the event, which fixes their order relative to each
    // other.
    roll.source->onDraw = [&](const std::string& draw) { transcript.push_back("roll " + draw); };
    fwtest::ScriptedRandom random;
    // The card is picked by the framework's generator, not by the chest roll. At level 5, index 2
    // of the allowed Rare cards is BattleCry, while index 0 is Letusio.
    random.Ints({2});

    transcript.push_back("open: played " + Played());
    const auto rewards = ChestsSystem::OpenChest(Chests::Golden);

    EXPECT_EQ(transcript,
              (std::vector<std::string>{"open: played nothing", "onOpened Golden: played Open, countOpens 1",
                                        "roll chance", "roll quantity 5..10", "roll chance"}));
    EXPECT_EQ(rewards,
              (std::vector<ChestRewardHandler::Reward>{{EnumValue::Of(data::GameResources::Coins), 10},
                                                       {EnumValue::Of(data::SpellsCards::BattleCry), 1}}));
}

TEST_F(ChestsSystemTest, TheCardsComeFromTheSavedPlayerLevel) {
    // The same index 0 yields another card at each level from 4 to 6, so the result can only come
    // from the level. At level 1 no pick is scripted, and the coins still drop but are filtered
    // out below.
    const struct {
        int level;
        std::vector<int> picks;
        std::vector<std::string> cards;
    } cases[] = {
        {1, {}, {}},  // no Rare card is allowed yet
        {4, {0}, {"SpellsCards.BattleCry"}},
        {5, {0}, {"Cards.Letusio"}},
        {6, {0}, {"Cards.Grotaon"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        P().player.level = c.level;
        economytest::ScriptedChestRoll roll;
        // Both generators are built anew for each level, so nothing left over from one case can
        // answer the next.
        roll.Chances({0.0, 0.0}).Quantities({5});
        fwtest::ScriptedRandom random;
        for (int i : c.picks) random.Ints({i});
        std::vector<std::string> cards;
        for (const auto& r : ChestsSystem::OpenChest(Chests::Golden))
            if (!r.typeEnum.Is<data::GameResources>()) cards.push_back(r.typeEnum.ToString());
        EXPECT_EQ(cards, c.cards);
        // An index left in the queue would mean that the card was chosen without asking the
        // generator.
        EXPECT_EQ(random.source->PendingInts(), 0u);
    }
}

TEST_F(ChestsSystemTest, EveryOpeningCountsAndIsToldEvenOfAnEmptyChest) {
    std::vector<Chests> opened;
    engine::ScopedSubscription token =
        ChestsSystem::OnOpened().Subscribe([&](Chests c) { opened.push_back(c); });
    economytest::ScriptedChestRoll roll;
    roll.Chances({0.9, 0.9});  // Golden's entries are sure: its coins and card drop all the same
    // The queues hold just what one Golden opening uses: two chances and one quantity. If the
    // first Silver chest drew anything, Golden would run out of answers and throw.
    roll.Quantities({6});
    fwtest::ScriptedRandom random;
    random.Ints({0});
    P().player.level = 5;

    EXPECT_TRUE(ChestsSystem::OpenChest(Chests::Silver).empty());
    EXPECT_EQ(ChestsSystem::OpenChest(Chests::Golden).size(), 2u);
    EXPECT_TRUE(ChestsSystem::OpenChest(Chests::Silver).empty());
    EXPECT_EQ(opened, (std::vector<Chests>{Chests::Silver, Chests::Golden, Chests::Silver}));
    EXPECT_EQ(P().chests.countOpens, 3);
    EXPECT_EQ(Played(), "Open, Open, Open");
}

TEST_F(ChestsSystemTest, AKindTheDataSetLacksIsNeitherHeardNorCounted) {
    int opened = 0;
    engine::ScopedSubscription token = ChestsSystem::OnOpened().Subscribe([&](Chests) { ++opened; });
    // The lookup of the chest has to fail before anything else happens; were it done later, the
    // sound, the count or the event would already be out.
    EXPECT_THROW(ChestsSystem::OpenChest(Chests::Ruby), std::out_of_range);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(P().chests.countOpens, 0);
    EXPECT_EQ(Played(), "nothing");
}

}  // namespace
