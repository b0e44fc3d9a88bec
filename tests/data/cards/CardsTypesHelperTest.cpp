// The registry of the two card kinds: its kinds, the walk over all cards, cards by player level, and the
// reward card object made from the catalogue's template and set up by the part the battle plugs in.
#include <gtest/gtest.h>

#include "data/cards/CardsTypesHelper.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/data/CatalogueDocs.h"
#include "tests/data/DataSetsFixture.h"

namespace datatest {
namespace {

using namespace data;

// A stand-in for the battle's card object: remembers what the set-up gave it.
class StandInCard : public engine::Behaviour, public ICard {
public:
    // The overrides give fixed, neutral answers to satisfy ICard. The assertions in these tests
    // look only at the two fields below.
    Teams CurrentTeam() const override { return Teams::Undefined; }
    engine::Vector3 Position() const override { return {}; }
    bool IsSilenced() const override { return false; }
    int ElixirCost() const override { return 0; }

    // Filled in by the set-up plugged in by the fixture. Without that set-up it stays empty and
    // shadowShown stays false, which is how a test tells a card that was set up from one that was
    // not.
    std::string shows;
    bool shadowShown = false;
};

class CardKinds : public DataSetsFixture {
protected:
    // Tests advance this world themselves with RunFrames, so the frame numbers written to the
    // transcript are repeatable.
    engine::World world{std::make_unique<engine::ManualClock>(0.25)};
    void SetUp() override {
        DataSetsFixture::SetUp();
        Write("HeroesCardsConfig", HeroesDoc());
        Write("SpellCardsConfig", SpellCardsDoc());
        // The factory attaches a StandInCard to the object it makes; the set-up below depends on
        // that component when it casts the card.
        engine::World::RegisterTemplate("RewardCard", [](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("RewardCard", parent);
            go->AddComponent<StandInCard>();
            return go;
        });
        // The callback captures this fixture but is stored through a static call, so TearDown has
        // to replace it before the fixture is destroyed.
        CardsTypesHelper::SetRewardCardSetUp([this](ICard& card, const framework::EnumValue& cardType) {
            // A cast to a reference throws std::bad_cast if the card is of another type, so a
            // wrong template cannot pass unnoticed.
            auto& standIn = dynamic_cast<StandInCard&>(card);
            standIn.shows = cardType.ToString() + " tier 1";
            standIn.shadowShown = true;
            transcript.push_back(std::to_string(engine::Time::frameCount()) + ": set up " + standIn.shows);
        });
    }
    void TearDown() override {
        CardsTypesHelper::SetRewardCardSetUp({});
        DataSetsFixture::TearDown();
    }
    // The set-up and the tests' own callbacks both append here, so the order of the entries shows
    // the order of events, and the number in front is the frame.
    std::vector<std::string> transcript;
};

TEST_F(CardKinds, TheTwoKindsInRegistryOrder) {
    // The lists hold pointers to the registered enum descriptions, so this compares identity as
    // well as order.
    EXPECT_EQ(
        CardsTypesHelper::AllTypes(),
        (std::vector<const engine::EnumType*>{&engine::EnumInfo<Cards>(), &engine::EnumInfo<SpellsCards>()}));
    EXPECT_EQ(CardsTypesHelper::Get(&engine::EnumInfo<Cards>()).maxCardsInDeck(), 4);
    EXPECT_EQ(CardsTypesHelper::Get(&engine::EnumInfo<SpellsCards>()).maxCardsInDeck(), 2);
    EXPECT_EQ(CardsTypesHelper::Get(&engine::EnumInfo<SpellsCards>()).cardModelType(), "SpellCardModel");
    // The upcast gives both sides the same pointer type; equal addresses mean the helper hands out
    // the loaded catalogue itself, not a copy.
    EXPECT_EQ(&CardsTypesHelper::Get(&engine::EnumInfo<Cards>()).cardsConfig(),
              static_cast<const ICardsConfig*>(&HeroesCardsConfig::Instance()));

    struct Case {
        const engine::EnumType* type;
        bool isCard;
    };
    // CardsTypes is an enum about cards but not a kind of card, so it must be refused like the
    // resources and chests. A null type must answer false too.
    const Case cases[] = {
        {&engine::EnumInfo<Cards>(), true},          {&engine::EnumInfo<SpellsCards>(), true},
        {&engine::EnumInfo<GameResources>(), false}, {&engine::EnumInfo<Chests>(), false},
        {&engine::EnumInfo<CardsTypes>(), false},    {nullptr, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CardsTypesHelper::Containts(c.type), c.isCard) << (c.type ? c.type->FullName() : "none");
}

TEST_F(CardKinds, AllCardsAreTheHeroesThenTheSpellCardsEachInCatalogueOrder) {
    auto all = CardsTypesHelper::GetAllCards().ToVector();
    // The 19 are 15 heroes and 4 spell cards, so index 14 is the last hero and 15 the first spell
    // card. Daheim comes first although its enum value is 14, so the order is not that of the
    // enum.
    ASSERT_EQ(all.size(), 19u);
    EXPECT_TRUE(all[0]->CardType() == Cards::Daheim);
    EXPECT_TRUE(all[14]->CardType() == Cards::SpiritGrave);
    EXPECT_TRUE(all[15]->CardType() == SpellsCards::FogOfWar);
    EXPECT_TRUE(all[18]->CardType() == SpellsCards::FireBall);

    // Each walk reads the catalogues anew.
    auto walk = CardsTypesHelper::GetAllCards();
    HeroesCardsConfig::Unload();
    SpellCardsConfig::Unload();
    // The walk already exists at this point. Only the spell card asset is gone, so the error shows
    // that the catalogues are read when the walk runs, not when it is made.
    Remove("SpellCardsConfig");
    EXPECT_THROW((void)walk.ToVector(), DataSetError);
}

TEST_F(CardKinds, CardsByPlayerLevelAreHeroesThenSpellCardsObtainableExactlyThere) {
    auto heroes = HeroesDoc();
    heroes["grodah"]["_minPlayerLevelToDrop"] = 3;
    heroes["avesy"]["_minPlayerLevelToDrop"] = 4;
    auto spells = SpellCardsDoc();
    spells["_battleCry"]["_minPlayerLevelToDrop"] = 3;
    Write("HeroesCardsConfig", heroes);
    Write("SpellCardsConfig", spells);
    auto atThree = CardsTypesHelper::GetAllCardsByPlayerLevel(3).ToVector();
    // Avesy drops from level 4 and is left out, so the level must match exactly: asking for 3
    // gives Grodah and BattleCry only.
    ASSERT_EQ(atThree.size(), 2u);
    EXPECT_TRUE(atThree[0]->CardType() == Cards::Grodah);
    EXPECT_TRUE(atThree[1]->CardType() == SpellsCards::BattleCry);
    EXPECT_EQ(CardsTypesHelper::GetAllCardsByPlayerLevel(7).Count(), 0);
}

TEST_F(CardKinds, ARewardCardArrivesOnALaterFrameSetUpAndIsHandedOverOnce) {
    std::vector<StandInCard*> received;
    CardsTypesHelper::CreateRewardCard(framework::EnumValue::Of(Cards::Tiada), [&](ICard* card) {
        transcript.push_back(std::to_string(engine::Time::frameCount()) + ": handed over");
        received.push_back(dynamic_cast<StandInCard*>(card));
    });
    // A null callback is allowed: the card is still made and set up, but no hand-over follows,
    // hence the single transcript line for FogOfWar.
    CardsTypesHelper::CreateRewardCard(framework::EnumValue::Of(SpellsCards::FogOfWar), nullptr);
    EXPECT_TRUE(transcript.empty()) << "nothing arrives inside the call";
    // Both cards arrive on frame 1. The two further frames would expose a second hand-over.
    world.RunFrames(3);
    EXPECT_EQ(transcript, (std::vector<std::string>{"1: set up Cards.Tiada tier 1", "1: handed over",
                                                    "1: set up SpellsCards.FogOfWar tier 1"}));
    ASSERT_EQ(received.size(), 1u);
    ASSERT_NE(received[0], nullptr);
    EXPECT_EQ(received[0]->shows, "Cards.Tiada tier 1");
    EXPECT_TRUE(received[0]->shadowShown);
}

TEST_F(CardKinds, WithoutTheBattlesSetUpARewardCardIsHandedOverAsMadeAndTheGapIsLogged) {
    // Replaces the set-up that the fixture plugged in with an empty one.
    CardsTypesHelper::SetRewardCardSetUp({});
    engine::LogCapture log;
    StandInCard* received = nullptr;
    CardsTypesHelper::CreateRewardCard(framework::EnumValue::Of(Cards::Aldero),
                                       [&](ICard* card) { received = dynamic_cast<StandInCard*>(card); });
    world.RunFrames(2);
    ASSERT_NE(received, nullptr);
    EXPECT_FALSE(received->shadowShown);
    EXPECT_TRUE(log.ContainsError("no reward card set-up is plugged in"));
}

TEST_F(CardKinds, ARewardCardOfAValueThatIsNoCardFailsAtOnceAndMakesNothing) {
    EXPECT_THROW(CardsTypesHelper::CreateRewardCard(framework::EnumValue::Of(Chests::Golden),
                                                    [&](ICard*) { transcript.push_back("handed over"); }),
                 std::out_of_range);
    // Frames run after the throw to show that the refused request left nothing queued that could
    // still produce a card.
    world.RunFrames(3);
    EXPECT_TRUE(transcript.empty());
    EXPECT_TRUE(world.FindObjectsOfType<StandInCard>().empty());
}

}  // namespace
}  // namespace datatest
