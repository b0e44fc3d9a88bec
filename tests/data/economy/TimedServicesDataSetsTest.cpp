// The data sets of the daily bonus, the fortune wheel and the offers opened by battle results.
#include <gtest/gtest.h>

#include "data/economy/DailyBonusConfig.h"
#include "data/economy/EventsToShowOffersConfig.h"
#include "data/economy/FortuneWheelConfig.h"
#include "tests/data/DataSetsFixture.h"

namespace datatest {
namespace {

using namespace data;

// Writes each of three timed-service configs as JSON through Write, then reads it back through
// that config's Instance and compares the typed values. Each Write has to come before the Instance
// call on the same config, because that call is where the written data is expected to show up.
// TearDown unloads the three configs before the base fixture tears down, so that data read here is
// not carried into a later test.
class TimedServicesDataSets : public DataSetsFixture {
protected:
    void TearDown() override {
        DailyBonusConfig::Unload();
        FortuneWheelConfig::Unload();
        EventsToShowOffersConfig::Unload();
        DataSetsFixture::TearDown();
    }
};

TEST_F(TimedServicesDataSets, ReadTheirRewardsPricesAndEvents) {
    Write("DailyBonusConfig",
          nlohmann::json{
              {"_days", {{{"reward", Pair("Cards", 13, {{"quantity", 2}})}}, nlohmann::json::object()}}});
    // The second day is written as an empty object, yet it still has to count as a day, so two are
    // expected.
    const auto& days = DailyBonusConfig::Instance().Days();
    ASSERT_EQ(days.size(), 2u);
    EXPECT_TRUE(days[0].reward.Current() == Cards::Tiada);
    EXPECT_EQ(days[0].reward.value.quantity, 2);
    EXPECT_EQ(days[1].reward.Enums().TypesEnums(), DailyBonusConfig::Day::REWARD_TYPES())
        << "a day keeps the allowed kinds";

    Write("FortuneWheelConfig",
          nlohmann::json{
              {"_priceType", "Crystals"},
              {"_priceValue", 25},
              {"_items", {{{"reward", Pair("Chests", 3, {{"quantity", 1}})}, {"percentDrop", 12.5}}}}});
    const auto& wheel = FortuneWheelConfig::Instance();
    EXPECT_TRUE(wheel.Price().type == GameResources::Crystals);
    EXPECT_EQ(wheel.Price().value, 25);
    ASSERT_EQ(wheel.Items().size(), 1u);
    EXPECT_TRUE(wheel.Items()[0].reward.Current() == Chests::Emerald);
    EXPECT_FLOAT_EQ(wheel.Items()[0].percentDrop, 12.5f);

    Write("EventsToShowOffersConfig",
          nlohmann::json{{"_defeatBattleInCycleEvents", {{{"offer", "MegaPack"}, {"targetValue", 3}}}},
                         {"_victoryBattleEvents", {{{"offer", "CardsPack"}}}}});
    const auto& events = EventsToShowOffersConfig::Instance();
    ASSERT_EQ(events.DefeatBattleInCycleEvents().size(), 1u);
    EXPECT_EQ(events.DefeatBattleInCycleEvents()[0].offer,
              PremiumShopConfig::TemporaryOffer::Offers::MegaPack);
    EXPECT_EQ(events.DefeatBattleInCycleEvents()[0].targetValue, 3);
    // The victory event was written without a targetValue, so the 1 here is the default of a new
    // record, while the defeat event above replaces it with 3.
    EXPECT_EQ(events.VictoryBattleEvents()[0].targetValue, 1);
}

}  // namespace
}  // namespace datatest
