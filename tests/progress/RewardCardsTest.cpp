// The card objects of won cards: handed to a living receiver once, set up; destroyed when their set-up fails
// or their receiver is gone by the time they arrive.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "progress/models/RewardCards.h"
#include "tests/progress/ModelsFixture.h"

namespace progresstest {
namespace {

using namespace progress;
using data::Cards;

class StandInCard : public engine::Behaviour, public data::ICard {
public:
    data::Teams CurrentTeam() const override { return data::Teams::Undefined; }
    engine::Vector3 Position() const override { return {}; }
    bool IsSilenced() const override { return false; }
    int ElixirCost() const override { return 0; }
    std::string shows;
};

class RewardCardObjects : public ModelsFixture {
protected:
    void SetUp() override {
        ModelsFixture::SetUp();
        WriteCatalogues();
        // The template has to carry a component that is an ICard, as that is what the set-up
        // function and the receiver are given.
        engine::World::RegisterTemplate("RewardCard", [](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("RewardCard", parent);
            go->AddComponent<StandInCard>();
            return go;
        });
        // The function captures the fixture and reads failSetUp when it is called, so a test can
        // still set the flag after SetUp.
        RewardCards::SetRewardCardSetUp([this](data::ICard& card, const framework::EnumValue& cardType) {
            if (failSetUp) throw std::runtime_error("no card model");
            dynamic_cast<StandInCard&>(card).shows = cardType.Name();
        });
    }
    void TearDown() override {
        // The set-up function is static state that holds a pointer to this fixture. It is replaced
        // by an empty one before the fixture goes, or it would outlive the object it points to.
        RewardCards::SetRewardCardSetUp({});
        ModelsFixture::TearDown();
    }
    std::size_t CardObjects() { return world.FindObjectsOfType<StandInCard>().size(); }

    // Declared before the world, so it is destroyed after it and is still there while the world is
    // taken down.
    engine::LogCapture log;
    engine::World world{std::make_unique<engine::ManualClock>(0.02)};
    bool failSetUp = false;
};

TEST_F(RewardCardObjects, ALivingReceiverGetsTheCardOnceSetUp) {
    auto* receiver = engine::GameObject::Create("LevelUpModal");
    std::vector<StandInCard*> received;
    RewardCards::CreateRewardCard(framework::EnumValue::Of(Cards::Tiada), *receiver,
                                  [&](data::ICard* card) { received.push_back(dynamic_cast<StandInCard*>(card)); });
    // Running three frames, more than one, also shows that the card is not handed over again in a
    // later frame.
    world.RunFrames(3);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->shows, "Tiada");
    EXPECT_EQ(CardObjects(), 1u);
}

TEST_F(RewardCardObjects, ACardWhoseReceiverIsGoneIsDestroyed) {
    auto* receiver = engine::GameObject::Create("LevelUpModal");
    bool handed = false;
    RewardCards::CreateRewardCard(framework::EnumValue::Of(data::SpellsCards::FireBall), *receiver,
                                  [&](data::ICard*) { handed = true; });
    // The receiver is destroyed after the request but before a frame has run, so the card arrives
    // with nobody to take it.
    engine::Destroy(receiver);
    world.RunFrames(3);
    EXPECT_FALSE(handed);
    // Counting objects in the world shows that the undelivered card was destroyed and not merely
    // withheld.
    EXPECT_EQ(CardObjects(), 0u);
}

TEST_F(RewardCardObjects, ACardWhoseSetUpFailsIsLoggedAndDestroyed) {
    failSetUp = true;
    auto* receiver = engine::GameObject::Create("LevelUpModal");
    bool handed = false;
    RewardCards::CreateRewardCard(framework::EnumValue::Of(Cards::Aldero), *receiver, [&](data::ICard*) { handed = true; });
    // The exception from the set-up function must not leave the frame loop; it ends up in the log,
    // with its own text beside the general message.
    world.RunFrames(3);
    EXPECT_FALSE(handed);
    EXPECT_EQ(CardObjects(), 0u);
    EXPECT_TRUE(log.ContainsError("could not be set up"));
    EXPECT_TRUE(log.ContainsError("no card model"));
}

}  // namespace
}  // namespace progresstest
