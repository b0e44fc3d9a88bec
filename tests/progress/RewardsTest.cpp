// Every reward kind entering the saved progress, and the rewards that are refused with their texts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/Rarity.h"
#include "data/enums/SeasonPoints.h"
#include "progress/ProgressRewards.h"
#include "progress/RecordEvent.h"
#include "tests/progress/SavedProgressFixture.h"

namespace progresstest {
namespace {

using namespace progress;
using framework::EnumValue;

// Enters rewards into the saved progress with EnrollToProgress and checks the records, their ids
// and the events heard. A reward is an EnumValue with a quantity, and the enum it belongs to
// decides which section it goes to: resources, cards, spell cards, chests or season points. A
// single reward can be entered alone, or a list of them together with experience as one step.
// Rewards with a bad quantity or an unsupported value throw and change nothing, while season
// points without a season are only logged. Listeners are subscribed before the call, so that they
// hear what it raises.
class Rewards : public SavedProgressFixture {};

TEST_F(Rewards, ResourcesGrowAndTellWhichResourceChanged) {
    auto& p = P();
    p.game.coins = 4;
    std::vector<data::GameResources> changed;
    auto sub = p.game.OnChangeResources().Subscribe([&](data::GameResources r) { changed.push_back(r); });
    EnrollToProgress(p, EnumValue::Of(data::GameResources::Coins), 5);
    // Leaves the quantity out, which counts as 1, so crystals go from 0 to 1.
    p.EnrollToProgress(EnumValue::Of(data::GameResources::Crystals));
    EXPECT_EQ(p.game.coins, 9);
    EXPECT_EQ(p.game.crystals, 1);
    EXPECT_EQ(changed, (std::vector<data::GameResources>{data::GameResources::Coins, data::GameResources::Crystals}));
}

TEST_F(Rewards, CardsEnterAsCopiesOfOneRecordPerCardAndStayOutOfTheDecks) {
    auto& p = P();
    // Gives the deck a free place. Without one, the check that the new card is not in the deck
    // would hold for the wrong reason.
    p.battleDeck._cardPlaces.emplace_back();
    // Takes record id 0, so the Tiada record made by the reward gets id 1.
    p.cards.Add(data::Cards::Dionl);
    EnrollToProgress(p, EnumValue::Of(data::Cards::Tiada), 3);
    const Card* tiada = p.cards.FindBy(data::Cards::Tiada);
    ASSERT_NE(tiada, nullptr);
    EXPECT_EQ(tiada->Id(), 1);
    EXPECT_EQ(tiada->tier, 1);
    EXPECT_EQ(tiada->quantity, 3);
    // Goes to the existing record: 3 + 2 = 5 copies and still two records. The pointer taken above
    // is read again, so the record must not have moved.
    EnrollToProgress(p, EnumValue::Of(data::Cards::Tiada), 2);
    EXPECT_EQ(p.cards.Items().size(), 2u);
    EXPECT_EQ(tiada->quantity, 5);
    EXPECT_FALSE(p.battleDeck.IsExist(tiada->Id()));

    EnrollToProgress(p, EnumValue::Of(data::SpellsCards::FireBall), 2);
    // Adds one copy to the two above, making 3. Spell cards count their ids separately from hero
    // cards, so this first record has id 0.
    EnrollToProgress(p, EnumValue::Of(data::SpellsCards::FireBall));
    ASSERT_EQ(p.spellsCards.Items().size(), 1u);
    EXPECT_EQ(p.spellsCards.FindBy(data::SpellsCards::FireBall)->Id(), 0);
    EXPECT_EQ(p.spellsCards.FindBy(data::SpellsCards::FireBall)->quantity, 3);
}

TEST_F(Rewards, ChestsEnterAsThatManyRecordsWithConsecutiveIds) {
    auto& p = P();
    std::vector<int> created;
    auto sub = p.chests.OnCreateNew().Subscribe([&](Chest& c) { created.push_back(c.Id()); });
    EnrollToProgress(p, EnumValue::Of(data::Chests::Silver));
    // For chests the quantity is a number of records and not a count on one record: one Silver and
    // two Golden make ids 0, 1 and 2, with one event each.
    EnrollToProgress(p, EnumValue::Of(data::Chests::Golden), 2);
    EXPECT_EQ(created, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(p.chests.FindById(1)->type, data::Chests::Golden);
    EXPECT_EQ(p.chests.FindById(2)->type, data::Chests::Golden);
}

TEST_F(Rewards, SeasonPointsGoToTheFirstSeason) {
    auto& p = P();
    // The ids are out of order on purpose: the points go to the first record in the list, here id
    // 4, and not to the lowest id.
    p.seasons.emplace_back().id = 4;
    p.seasons.emplace_back().id = 2;
    EnrollToProgress(p, EnumValue::Of(data::SeasonPoints::Points), 30);
    EXPECT_EQ(p.seasons.At(0).points, 30);
    EXPECT_EQ(p.seasons.At(1).points, 0);
}

TEST_F(Rewards, SeasonPointsWithoutASeasonAreLoggedAndSkipped) {
    auto& p = P();
    // Unlike a refused reward this one does not throw, so a missing season does not stop the
    // caller from entering other rewards.
    EXPECT_NO_THROW(EnrollToProgress(p, EnumValue::Of(data::SeasonPoints::Points), 30));
    EXPECT_TRUE(p.seasons.empty());
    EXPECT_TRUE(log.ContainsError("Season points without a season"));
    EnrollToProgress(p, EnumValue::Of(data::GameResources::Coins), 2);
    EXPECT_EQ(p.game.coins, 2) << "the rewards after it still enter";
}

TEST_F(Rewards, RefusedRewardsChangeNothing) {
    auto& p = P();
    // A season is present so that points wrongly entered by a case would have somewhere to show up
    // in the last check.
    p.seasons.emplace_back();
    struct Case {
        const char* what;
        EnumValue value;
        int quantity;
        std::string text;  // empty: an out-of-range error of any text
    };
    // The error text uses the value's name where it has one (Epic), its number where the enum has
    // no such entry (99, 12), and nothing after the colon for an empty value.
    const Case cases[] = {
        {"no coins", EnumValue::Of(data::GameResources::Coins), 0, ""},
        {"negative copies", EnumValue::Of(data::Cards::Aldero), -2, ""},
        {"a rarity", EnumValue::Of(data::Rarity::Epic), 1, "Undefined type: Epic"},
        {"no value", EnumValue{}, 1, "Undefined type: "},
        {"a hero the game does not have", EnumValue{&engine::EnumInfo<data::Cards>(), 99}, 1, "Undefined type: 99"},
        {"a chest kind the game does not have", EnumValue{&engine::EnumInfo<data::Chests>(), 12}, 2, "Undefined type: 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            EnrollToProgress(p, c.value, c.quantity);
            ADD_FAILURE() << "expected a failure";
        } catch (const std::out_of_range&) {
            // Only the two quantity cases, 0 and -2, have an empty text. An out-of-range error
            // from any other case fails here, because its text is not empty.
            EXPECT_TRUE(c.text.empty());
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), c.text);
        }
    }
    // The cases share one progress without a reset, so a reward entered partly by any of them
    // would still be visible here.
    EXPECT_EQ(p.game.coins, 0);
    EXPECT_TRUE(p.cards.Items().empty());
    EXPECT_TRUE(p.chests.Items().empty());
    EXPECT_EQ(p.seasons.front().points, 0);
}

TEST_F(Rewards, AStepIsEnteredWholeBeforeItsListenersHearIt) {
    WriteLevels({0, 100});
    auto& p = P();
    p.seasons.emplace_back();
    std::vector<std::string> heard;
    // Each listener writes what the progress holds when it is called.
    const auto holds = [&p] {
        const Card* tiada = p.cards.FindBy(data::Cards::Tiada);
        return " (coins " + std::to_string(p.game.coins) + ", Tiada " + std::to_string(tiada ? tiada->quantity : 0) +
               ", chests " + std::to_string(p.chests.Items().size()) + ", experience " +
               std::to_string(p.player.experience) + ")";
    };
    auto a = p.game.OnChangeResources().Subscribe([&](data::GameResources) { heard.push_back("coins" + holds()); });
    auto b = p.cards.OnCreateNew().Subscribe([&](Card& card) {
        heard.push_back("new " + engine::Enum<data::Cards>::Name(card.type) + holds());
        // Thrown after the entry is noted, to show that one failing listener neither undoes the
        // step nor keeps the chest and experience listeners from being called.
        throw std::runtime_error("the card listener failed");
    });
    auto c = p.chests.OnCreateNew().Subscribe([&](Chest& chest) {
        heard.push_back("chest " + std::to_string(chest.Id()) + holds());
    });
    auto d = p.player.OnChangeExperience().Subscribe([&](int xp) { heard.push_back("experience " + std::to_string(xp)); });

    EnrollToProgress(p,
                     {{EnumValue::Of(data::GameResources::Coins), 5},
                      {EnumValue::Of(data::Cards::Tiada), 3},
                      {EnumValue::Of(data::Chests::Golden), 2}},
                     4);

    // The coins listener comes first and yet already sees the card and the chests. Events raised
    // as each reward went in would have shown it "Tiada 0, chests 0".
    const std::string whole = " (coins 5, Tiada 3, chests 2, experience 4)";
    EXPECT_EQ(heard, (std::vector<std::string>{"coins" + whole, "new Tiada" + whole, "chest 0" + whole,
                                               "chest 1" + whole, "experience 4"}))
        << "a card record is heard with its kind; the listener's failure stops no one after it";
    EXPECT_TRUE(log.ContainsError("Progress: a listener failed after its step was entered (the step stays): the card listener failed"));

    // A refused reward anywhere in the step enters none of it.
    heard.clear();
    // The coins come before the refused rarity, so they would be entered if the list were not
    // checked as a whole first. Coins must stay at 5 and experience at 4.
    EXPECT_THROW(EnrollToProgress(p, {{EnumValue::Of(data::GameResources::Coins), 5}, {EnumValue::Of(data::Rarity::Epic), 1}}, 10),
                 std::invalid_argument);
    EXPECT_EQ(p.game.coins, 5);
    EXPECT_EQ(p.player.experience, 4);
    EXPECT_TRUE(heard.empty());
    // The hold on record events has to end when the step throws, too; left on, it would still be
    // in force for whatever comes next.
    EXPECT_FALSE(RecordEventsHold::IsHolding());
}

}  // namespace
}  // namespace progresstest
