/*
 * Loads the progress from a fresh, empty data folder and checks the values its sections hold
 * before anything has been saved. A changed default in a section's record shows up here.
 */
#include <gtest/gtest.h>

#include "tests/progress/ProgressFixture.h"

using namespace progress;
using progresstest::ProgressFixture;

namespace {

class ProgressDefaultsTest : public ProgressFixture {};

TEST_F(ProgressDefaultsTest, ANewPlayerStartsFromTheRecordsDefaults) {
    auto& p = P();
    EXPECT_TRUE(p.IsLoaded());
    EXPECT_EQ(p.gameObject()->name(), "_progress");
    EXPECT_EQ(p.progressId, 0);
    EXPECT_TRUE(p.battleDeck.CardPlaces().empty());
    // The capacity is a number of its own: it is 4 while no place has been created yet.
    EXPECT_EQ(p.battleDeck.Capacity(), 4);
    EXPECT_EQ(p.battleDeckSpellsCard.Capacity(), 2);
    // The highest id given so far; -1 means none, so the first record gets id 0.
    EXPECT_EQ(p.cards.maxId, -1);
    EXPECT_TRUE(p.cards.Items().empty());
    EXPECT_EQ(p.chests.countOpens, 0);
    EXPECT_EQ(p.dailyBonus.activeDayIndex, 0);
    EXPECT_EQ(p.dailyBonus.dateTimeEndToNextReward, engine::DateTime::MinValue());
    EXPECT_EQ(p.dailyMissions.mainMission.indexMainReward, 0);
    EXPECT_FLOAT_EQ(p.game.complexity, 0.2f);
    EXPECT_EQ(p.game.coins, 0);
    EXPECT_TRUE(p.game.isFirstRun);
    EXPECT_FALSE(p.game.isShowedAppReview);
    EXPECT_EQ(p.player.level, 1);
    EXPECT_EQ(p.player.mmr, 100);
    EXPECT_EQ(p.player.login, "Player");
    EXPECT_EQ(p.player.statistics.defaultBattleLevel.Played(), 0);
    EXPECT_FLOAT_EQ(p.player.statistics.defaultBattleLevel.PercentWins(), 0.0f);
    EXPECT_EQ(p.premiumShop.activeCardsOffers.size(), 2u);
    EXPECT_TRUE(p.premiumShop.offers.datas.empty());
    EXPECT_FLOAT_EQ(p.settings.musicsVolume, 1.0f);
    EXPECT_EQ(p.settings.language, framework::Languages::EN);
    EXPECT_EQ(p.slotsBoxUnlocking.quantityStartedUnlocking, 0);
    // True before any pattern is recorded, so it does not prove that the player finished a
    // tutorial.
    EXPECT_TRUE(p.tutorial.IsAllPatternsCompleted());
    EXPECT_EQ(p.AllCardsCollected(), 0);
}

}  // namespace
