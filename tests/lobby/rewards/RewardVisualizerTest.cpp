// The full-screen reveal: the look it is given for each reward kind, and its states on the game clock with
// the player's taps (settling after 1.4 s, a tap during the reveal closing it 0.4 s later, a tap after it at
// once), the hide event that chains the next reward, and taking a reveal back.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/cards/CardsTypesHelper.h"
#include "data/configs/GameResourcesConfig.h"
#include "data/configs/RarityConfig.h"
#include "data/economy/ChestsConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/SeasonPoints.h"
#include "data/enums/SpellsCards.h"
#include "data/enums/UndefinedRewards.h"
#include "tests/economy/EditedDataSets.h"
#include "tests/lobby/rewards/RevealFixture.h"

namespace lobbytest {
namespace {

using framework::EnumValue;
using Model = lobby::RewardVisualizer::Model;
using Places = lobby::RewardVisualizer::Places;

// Checks the reveal in two halves: how a reward becomes a Model with a picture, a caption and
// colours, and how the view goes from showing to settled to closed. A test gives the model with
// SetModel, opens the panel with Show and starts the steps with ShowReward, then moves the clock
// on by frames or seconds, so each moment can be named exactly. ExpectShown compares the widgets
// with the model, and the fixture's count of hide events tells a reveal that closed from one that
// was taken back.
class RewardVisualizerTest : public RevealFixture {
protected:
    // The reveal's parts show the model in these colours.
    void ExpectShown(const Model& model, const lobby::RewardVisualizer::VisualizeData& colours) const {
        // A picture without a sprite counts as an empty name, so a missing sprite fails unless the
        // model names none.
        EXPECT_EQ(picture->sprite() ? picture->sprite()->name() : std::string(), model.ico);
        EXPECT_EQ(revealCaption->text(), model.caption);
        EXPECT_EQ(revealQuantity->text(), "+" + std::to_string(model.quantity));
        // The fixture's five colours differ in green, from 0.1 to 0.5, so two swapped colours are
        // caught, while red tells which place they came from.
        EXPECT_EQ(border->color(), colours.colorCardBorder);
        EXPECT_EQ(revealCaption->color(), colours.colorTextType);
        EXPECT_EQ(revealCaption->outline().color, colours.colorTextOutlityType);
        EXPECT_EQ(revealQuantity->color(), colours.colorTextValue);
        EXPECT_EQ(revealQuantity->outline().color, colours.colorTextOutlityValue);
    }
};

TEST_F(RewardVisualizerTest, AResourceOrAChestIsShownInItsPlaceWithItsPictureAndCaption) {
    // Energy is expected in the crystals' place and a chest in the cards' place, as the reveal has
    // only three places. Resources give their large picture and their caption, a chest its own
    // picture and its name.
    const auto& resources = data::GameResourcesConfig::Instance();
    const auto& chests = data::ChestsConfig::Instance();
    const struct {
        EnumValue reward;
        Places place;
        std::string ico, caption;
    } cases[] = {
        {EnumValue::Of(data::GameResources::Coins), Places::Coins,
         resources.Get(data::GameResources::Coins).largeIco,
         resources.Get(data::GameResources::Coins).caption},
        {EnumValue::Of(data::GameResources::Crystals), Places::Crystals,
         resources.Get(data::GameResources::Crystals).largeIco,
         resources.Get(data::GameResources::Crystals).caption},
        {EnumValue::Of(data::GameResources::Energy), Places::Crystals,
         resources.Get(data::GameResources::Energy).largeIco,
         resources.Get(data::GameResources::Energy).caption},
        {EnumValue::Of(data::Chests::Ruby), Places::Card, chests.Get(data::Chests::Ruby).ico,
         chests.Get(data::Chests::Ruby).name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward.ToString());
        const Model model(c.reward, 250);
        EXPECT_EQ(model.visualizeType, c.place);
        EXPECT_EQ(model.ico, c.ico);
        EXPECT_EQ(model.caption, c.caption);
        EXPECT_EQ(model.quantity, 250);
        EXPECT_FALSE(model.useCustomVisualData);
        // Without colours of its own the model takes those stored for its place, which is why the
        // fixture's set for that place is expected.
        reveal->SetModel(model);
        ExpectShown(model, PlaceColours(c.place));
    }
}

TEST_F(RewardVisualizerTest, ACardIsShownInTheColoursOfItsRarity) {
    economytest::EditedDataSets dataSets;
    const EnumValue cards[] = {EnumValue::Of(data::Cards::Aldero),
                               EnumValue::Of(data::SpellsCards::BattleCry)};
    for (const auto& card : cards) {
        SCOPED_TRACE(card.ToString());
        const auto& entry = data::CardsTypesHelper::Get(card.type).cardsConfig().Get(card);
        const std::string rarity = engine::Enum<data::Rarity>::Name(entry.Rarity());
        // The edit has to come before the Model is built, since the model carries the rarity's
        // colours with it. Green differs from red and blue, so mixed-up channels would show.
        dataSets.Edit<data::RarityConfig>([&](nlohmann::json& d) {
            for (auto& pair : d["_rarities"]["_keyValuePairs"])
                if (pair["_key"] == rarity)
                    pair["_value"]["color"] = {{"r", 0.5}, {"g", 1}, {"b", 0.5}, {"a", 1}};
        });
        const Model model(card, 3);
        EXPECT_EQ(model.visualizeType, Places::Card);
        EXPECT_EQ(model.ico, entry.Ico());
        EXPECT_EQ(model.caption, entry.Caption());
        ASSERT_TRUE(model.useCustomVisualData);
        const auto& colours = model.visualizeData;
        EXPECT_EQ(colours.colorCardBorder, engine::Color(0.5f, 1, 0.5f, 1));
        EXPECT_EQ(colours.colorTextType, engine::Color(0.5f, 1, 0.5f, 1));
        EXPECT_EQ(colours.colorTextValue, engine::Color::White());
        // The outlines are the rarity colour scaled in all four channels: at 0.3 the colour (0.5,
        // 1, 0.5, 1) becomes (0.15, 0.3, 0.15, 0.3), and at 0.7 it becomes (0.35, 0.7, 0.35, 0.7).
        for (const auto& [colour, k] : {std::pair{colours.colorTextOutlityType, 0.3f},
                                        std::pair{colours.colorTextOutlityValue, 0.7f}}) {
            EXPECT_FLOAT_EQ(colour.r, 0.5f * k);
            EXPECT_FLOAT_EQ(colour.g, k);
            EXPECT_FLOAT_EQ(colour.b, 0.5f * k);
            EXPECT_FLOAT_EQ(colour.a, k) << "the alpha is scaled too";
        }
        reveal->SetModel(model);
        // The fixture also stored a set for the cards' place, so this proves that the model's own
        // colours win over the place's.
        ExpectShown(model, colours);
    }
}

TEST_F(RewardVisualizerTest, SeasonPointsAndHiddenRewardsCannotBeRevealed) {
    for (const auto& reward :
         {EnumValue::Of(data::SeasonPoints::Points), EnumValue::Of(data::UndefinedRewards::Undefined)}) {
        try {
            // The constructor itself must throw, so the failure after it is reached only when such
            // a reward was accepted.
            Model model(reward, 1);
            ADD_FAILURE() << reward.ToString() << " was given a look";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "RewardVisualizer Undefined type: " + reward.Name());
        }
    }
}

// At 0.02 s a frame, 1.4 s is frame 70 and 0.4 s is 20 frames. A tap at frame 15 cuts the reveal
// short and closes it at 15 + 20 = 35; the second tap, at frame 25, falls into that wait and is
// refused, so it neither closes the reveal sooner nor adds a second Coins sound. A tap at frame 70
// finds the reveal settled and closes it in the same frame.
TEST_F(RewardVisualizerTest, TheRevealSettlesAfterItsStepsAndTheTapsCloseItAtOnceOrAfterTheCutShortPose) {
    // Frames of 0.02 s, counted from ShowReward; a tap comes after that many frames.
    const struct {
        const char* name;
        std::vector<int> tapsAfter;
        int closedAfter;  // -1: still shown at the end
        std::string sounds;
    } cases[] = {
        {"no tap", {}, -1, "SpellPositiveEffect_3"},
        {"a tap at 0.3 s, another at 0.5 s", {15, 25}, 15 + 20, "SpellPositiveEffect_3, Coins"},
        {"a tap at 1.4 s", {70}, 70, "SpellPositiveEffect_3, Coins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded sounds and the hide count are cleared so that each case is judged on its
        // own.
        engine::Audio::Silent()->Clear();
        hidden = 0;
        reveal->SetModel(Coins(250));
        reveal->Show();
        reveal->ShowReward();
        const auto& glare = reveal->ShadersManager()->glare;
        EXPECT_TRUE(glare.Enabled().Value());
        EXPECT_EQ(glare.Interpolate.Value(), 0);
        int closedAfter = -1;
        // The body runs before the frame is advanced, so the counter equals the frames passed
        // since ShowReward and 0 is the moment right after it. The last pass is at 2 s, well
        // beyond the settling.
        for (int frames = 0; frames <= 100; RunFrames(1), ++frames) {
            // Frame 35 is 0.7 s, 52 is 1.04 s and 71 is 1.42 s. The glare is checked only in the
            // case without taps, because a tap would cut its sweep short.
            if (c.tapsAfter.empty() && frames == 35) {
                EXPECT_EQ(glare.Interpolate.Value(), 0) << "the glare waits for the reveal's second step";
            }
            if (c.tapsAfter.empty() && frames == 52) {
                EXPECT_GT(glare.Interpolate.Value(), 0.1f);
                EXPECT_LT(glare.Interpolate.Value(), 0.9f) << "the glare sweeps over the second step";
            }
            if (c.tapsAfter.empty() && frames == 71) {
                EXPECT_EQ(glare.Interpolate.Value(), 1) << "the glare has swept across";
            }
            if (std::find(c.tapsAfter.begin(), c.tapsAfter.end(), frames) != c.tapsAfter.end())
                tapZone->Press();
            // Checked after the tap of the same frame, so a tap that closes the reveal at once is
            // recorded with its own frame number.
            if (hidden > 0 && closedAfter < 0) closedAfter = frames;
            // Frame 69 is 1.38 s and frame 70 is 1.4 s, so the change of state is pinned to a
            // single frame.
            if (c.tapsAfter.empty() && (frames == 69 || frames == 70)) {
                EXPECT_EQ(reveal->RewardState(), frames == 69 ? States::Showing : States::Showed)
                    << "settled at 1.4 s";
            }
            if (!c.tapsAfter.empty() && frames == c.tapsAfter.front()) {
                EXPECT_EQ(reveal->RewardState(), States::Showed) << "a tap ends the reveal";
            }
        }
        EXPECT_EQ(closedAfter, c.closedAfter);
        EXPECT_EQ(reveal->IsShowed(), c.closedAfter < 0);
        EXPECT_EQ(hidden, c.closedAfter < 0 ? 0 : 1) << "closed once";
        EXPECT_EQ(Played(), c.sounds) << "a tap refused makes no sound";
        // The case without a tap ends with the panel still open; switching it off keeps it from
        // carrying over into the next case.
        reveal->gameObject()->SetActive(false);
    }
}

TEST_F(RewardVisualizerTest, ARevealTakenBackLeavesThePanelShownAndANewRevealIsNotClosedByAnOldTap) {
    reveal->SetModel(Coins(5));
    reveal->Show();
    reveal->ShowReward();
    RunSeconds(1.5);
    ASSERT_EQ(reveal->RewardState(), States::Showed);
    // Taking back resets only the reward's state: the panel stays open and the hide event is not
    // raised, so whoever waits for that event is not sent on to the next reward.
    reveal->HideReward();
    EXPECT_EQ(reveal->RewardState(), States::Hided);
    EXPECT_TRUE(reveal->IsShowed());
    EXPECT_EQ(hidden, 0);

    reveal->ShowReward();
    RunSeconds(0.3);
    reveal->Tap();  // cuts the reveal short: it would close 0.4 s later
    reveal->SetModel(Coins(7));
    reveal->ShowReward();  // the next reward, revealed by code before that
    // One second is past the 0.4 s after which the old tap would have closed the panel, yet short
    // of the 1.4 s the new reveal needs, so it must still be showing.
    RunSeconds(1);
    EXPECT_TRUE(reveal->IsShowed()) << "the earlier tap's closing must not close the next reveal";
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(reveal->RewardState(), States::Showing);
    // Together 1.5 s since the second ShowReward, so the new reveal has run its full length
    // unaffected by the earlier tap.
    RunSeconds(0.5);
    EXPECT_EQ(reveal->RewardState(), States::Showed);
    reveal->Tap();
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace lobbytest
