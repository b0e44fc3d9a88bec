// Dragging a hand card with the finger: where the card goes when a drag begins and ends, the follow on the
// battle canvas at every window size, the tilt that follows the motion, a card that dies in the drag, and
// the designer actions run at a drag's start and end.
#include <cmath>

#include "battle/drag/CardDragger.h"
#include "battle/drag/DoActionOnEndDragCard.h"
#include "battle/drag/DoActionOnStartDragCard.h"
#include "tests/battle/targeting/TargetingFixture.h"

namespace battletest {

namespace {
class RecordAction : public framework::AbstractAction {
public:
    std::vector<std::string>* calls = nullptr;
    std::string text;
    void Do() override { calls->push_back(text); }
};
}  // namespace

class CardDragging : public TargetingFixture {
protected:
    CardDragging() : hero(MakeHero<data::HeroesCardsConfig::Dionl>()) {
        card = MakeHeroCard(hero, Teams::Team_1);
        hand[Teams::Team_1]->Add(card);
        subs.emplace_back(dragger->OnStartDrag().Subscribe([this](battle::AbstractCard* c) {
            calls.push_back("start " + Parent(c) + (dragger->IsDragging() ? " dragging" : ""));
        }));
        subs.emplace_back(dragger->OnEndDrag().Subscribe([this](battle::AbstractCard* c) {
            calls.push_back("end " + Parent(c) + (dragger->IsDragging() ? " dragging" : "") +
                            (dragger->IsCancelled() ? " cancelled" : ""));
        }));
    }
    static std::string Parent(battle::AbstractCard* c) {
        auto* parent = c->gameObject()->parent();
        return parent ? parent->name() : "-";
    }
    // The tilt's angle from upright, in degrees.
    float TiltAngle() const {
        const auto t = dragger->Tilt();
        return std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
    }

    data::HeroesCardsConfig::Dionl& hero;
    battle::HeroCard* card = nullptr;
    std::vector<engine::ScopedSubscription> subs;
};

TEST_F(CardDragging, ACardLeavesTheHandForTheCanvasUprightAndComesBackWhenReleased) {
    card->transform()->SetLocalRotation(20);
    Touch({0, 0, 0});
    dragger->StartDrag(card);
    EXPECT_FLOAT_EQ(card->transform()->rotation(), 0);
    EXPECT_TRUE(dragger->IsDragging());
    EXPECT_EQ(dragger->CardToDrag(), card);

    dragger->EndDrag();

    EXPECT_EQ(calls, (std::vector<std::string>{"start BattleCanvas dragging", "end Hand"}));
    EXPECT_FALSE(dragger->IsDragging());
    // A hero released anywhere stays in the hand: the level places it only over its drop zone.
    EXPECT_EQ(hand[Teams::Team_1]->GetCards(), std::vector<battle::AbstractCard*>{card});
    dragger->EndDrag();  // no drag runs: nothing
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CardDragging, TheCardFollowsTheFingerInWorldUnitsAtEveryWindowSize) {
    const std::pair<int, int> sizes[] = {{1080, 1920}, {540, 960}, {1920, 1080}};
    dragger->StartDrag(card);
    for (auto [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        engine::Screen::SetResolution(width, height);
        for (engine::Vector3 at : {engine::Vector3{1.5f, -2, 0}, engine::Vector3{-2, 3.25f, 0}}) {
            Touch(at);
            world.RunFrame();
            EXPECT_NEAR(card->transform()->position().x, at.x, 1e-3);
            EXPECT_NEAR(card->transform()->position().y, at.y, 1e-3);
        }
    }
}

TEST_F(CardDragging, TheCardTiltsWithItsMotionAndTurnsBackUprightAt400DegreesASecond) {
    struct Case {
        const char* name;
        engine::Vector3 move;
        float x, y;  // the sign of the tilt about x and y
    };
    const Case cases[] = {
        {"right", {0.01f, 0, 0}, 0, -1},
        {"left", {-0.01f, 0, 0}, 0, 1},
        {"up", {0, 0.01f, 0}, 1, 0},
        {"down", {0, -0.01f, 0}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Touch({0, 0, 0});
        dragger->StartDrag(card);
        world.RunFrame();
        RunSeconds(0.5);  // still: upright
        ASSERT_NEAR(TiltAngle(), 0, 1e-3);
        // 0.01 units in a frame asks for 12.5 degrees; one frame turns by 8 at most.
        Touch(c.move);
        world.RunFrame();
        const auto tilt = dragger->Tilt();
        EXPECT_NEAR(tilt.x, c.x * 8, 0.05f);
        EXPECT_NEAR(tilt.y, c.y * 8, 0.05f);
        dragger->EndDrag();
        Lift();
    }
}

TEST_F(CardDragging, AFastMoveTiltsByFiftyDegreesAtMostAndStillnessBringsItBackAt400DegreesASecond) {
    Touch({0, 0, 0});
    dragger->StartDrag(card);
    world.RunFrame();
    // A fast move every frame: the tilt grows by 8 degrees a frame up to the 50-degree cap.
    for (int i = 1; i <= 8; ++i) {
        Touch({static_cast<float>(i), 0, 0});
        world.RunFrame();
    }
    EXPECT_NEAR(dragger->Tilt().y, -50, 0.05f);
    // Held still: back by 8 degrees a frame.
    world.RunFrame();
    EXPECT_NEAR(dragger->Tilt().y, -42, 0.05f);
    world.RunFrame();
    world.RunFrame();
    EXPECT_NEAR(dragger->Tilt().y, -26, 0.05f);
    RunSeconds(0.1);
    EXPECT_NEAR(TiltAngle(), 0, 1e-3);
    // Released, the card keeps its tilt until its next drag sets it upright.
    Touch({5, 0, 0});
    world.RunFrame();
    dragger->EndDrag();
    const float released = dragger->Tilt().y;
    EXPECT_NEAR(released, 8, 0.05f);  // a move back to the left
    world.RunFrame();
    EXPECT_FLOAT_EQ(dragger->Tilt().y, released);
    dragger->StartDrag(card);
    EXPECT_NEAR(TiltAngle(), 0, 1e-6);
}

TEST_F(CardDragging, ACardKilledWhileDraggedEndsTheDragWithOnEndDrag) {
    Touch({0, 0, 0});
    dragger->StartDrag(card);
    card->Kill();
    RunSeconds(battle::HeroCard::KILLING_DURATION + 0.1);

    EXPECT_FALSE(dragger->IsDragging());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].rfind("end ", 0), 0u);
    EXPECT_NE(calls[1].find("cancelled"), std::string::npos);
    // It leaves the hand as well.
    EXPECT_TRUE(hand[Teams::Team_1]->GetCards().empty());
}

TEST_F(CardDragging, TheDesignerActionsRunInTheirOrderAtEachStartAndEnd) {
    auto* object = dragger->gameObject();
    auto* onStart = object->AddComponent<battle::DoActionOnStartDragCard>();
    auto* onEnd = object->AddComponent<battle::DoActionOnEndDragCard>();
    auto action = [&](const char* text) {
        auto* a = engine::GameObject::Create(text)->AddComponent<RecordAction>();
        a->calls = &calls;
        a->text = text;
        return a;
    };
    onStart->SetActions({action("start A"), action("start B")});
    onEnd->SetActions({action("end A")});
    calls.clear();

    dragger->StartDrag(card);
    dragger->EndDrag();

    EXPECT_EQ(calls, (std::vector<std::string>{"start BattleCanvas dragging", "start A", "start B", "end Hand", "end A"}));
}

class HandHolding : public TargetingFixture {};

TEST_F(HandHolding, ACardEntersTheHandWithItsLocalPlacementKeptAtScale07AndLeavesItWhenKilled) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* handOfTeam = hand[Teams::Team_2];
    auto* card = MakeHeroCard(hero, Teams::Team_2);
    card->transform()->SetLocalPosition({30, 40, 0});
    card->transform()->SetLocalRotation(15);
    std::vector<std::string> seen;
    auto removed = handOfTeam->OnRemoved().Subscribe([&](battle::AbstractCard*) { seen.push_back("removed"); });

    handOfTeam->Add(card);

    EXPECT_EQ(card->gameObject()->parent(), handOfTeam->gameObject());
    EXPECT_FLOAT_EQ(card->transform()->localPosition().x, 30);
    EXPECT_FLOAT_EQ(card->transform()->localPosition().y, 40);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().y, 0.7f);
    EXPECT_FLOAT_EQ(card->transform()->localScale().z, 0);
    EXPECT_FLOAT_EQ(card->transform()->localRotation(), 0);

    card->Kill();
    RunSeconds(battle::HeroCard::KILLING_DURATION + 0.1);
    EXPECT_EQ(seen, std::vector<std::string>{"removed"});
    EXPECT_TRUE(handOfTeam->GetCards().empty());
}

TEST_F(HandHolding, ACardTakenOutOfTheHandIsNoLongerHeardWhenItDies) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* handOfTeam = hand[Teams::Team_1];
    auto* card = MakeHeroCard(hero, Teams::Team_1);
    handOfTeam->Add(card);
    handOfTeam->Remove(card);
    int removed = 0;
    auto token = handOfTeam->OnRemoved().Subscribe([&](battle::AbstractCard*) { ++removed; });
    card->Kill();
    RunSeconds(battle::HeroCard::KILLING_DURATION + 0.1);
    EXPECT_EQ(removed, 0);
}

}  // namespace battletest
