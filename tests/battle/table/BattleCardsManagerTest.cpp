/*
 * Checks how the shared battle area takes cards in and lets them go, and how a hand, as a
 * container of cards, reports what happens to its cards. Cards are built by the fixture and put on
 * the area with Add, which hangs them on their team's slot, names them, enables their spells,
 * casts the passive ones and then announces them. They leave through Remove or when their death
 * completes. Callbacks write into the fixture's shared list of calls, so a test can compare the
 * order of events as well as their presence. Listeners must be subscribed before the action they
 * watch, because the events are raised during that action.
 */
#include "tests/battle/table/TableFixture.h"
#include "battle/spells/SpellModel.h"
#include "framework/ui/Panel.h"

namespace battletest {

class BattleArea : public TableFixture {};

TEST_F(BattleArea, TakesThreeHeroesOfATeamAndNoSpellCard) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>();
    // Fills Team_1. The assertion stops the test at the first refusal, since the cases below count
    // on a full team.
    for (int i = 0; i < 3; ++i) {
        auto* card = MakeHeroCard(dionl, Teams::Team_1);
        ASSERT_TRUE(area->IsCanAddCard(card)) << "hero " << i;
        area->Add(card);
    }
    // The case cards are asked about but not added, so each one is judged against the same table:
    // three heroes of Team_1 and nothing of Team_2. That is why a Team_2 hero is accepted while a
    // spell card is refused even with its team's slot empty.
    struct Case {
        const char* what;
        battle::AbstractCard* card;
        bool accepted;
    } cases[] = {
        {"the fourth hero of a team", MakeHeroCard(dionl, Teams::Team_1), false},
        {"a hero of the other team", MakeHeroCard(dionl, Teams::Team_2), true},
        {"a spell card of a team with no card on the area", MakeSpellCard(fireBall, Teams::Team_2), false},
        {"a spell card of the full team", MakeSpellCard(fireBall, Teams::Team_1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(area->IsCanAddCard(c.card), c.accepted) << c.what;
}

TEST_F(BattleArea, ACardLiesInItsTeamsSlotAtTheSlotScaleWithItsShadowShown) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* card = MakeHeroCard(dionl, Teams::Team_2);
    // The art system is attached before Add, because Add is the step that shows the shadow. The
    // two panels this test does not look at are left null.
    auto* art = card->gameObject()->AddComponent<battle::CardArtSystem>();
    auto* shadow = engine::GameObject::Create("Shadow", card->gameObject())->AddComponent<framework::Panel>();
    art->SetPanels(shadow, nullptr, nullptr);
    card->SetArtSystem(art);
    // Hidden first, so that a shadow shown at the end can only come from Add.
    shadow->Hide();
    auto* t = card->transform();
    // The starting values tell apart what is kept from what is reset: x = 0.5 has to survive,
    // while the scale of 3 and the rotation of 30 have to be replaced.
    t->SetLocalPosition({0.5f, 0, 0});
    t->SetLocalScale({3, 3, 3});
    t->SetLocalRotation(30);

    area->Add(card);

    EXPECT_EQ(card->gameObject()->parent(), Slot(Teams::Team_2));
    // Its local placement is kept: it moves with the slot.
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.5f);
    // The Team_2 slot stands at y = 2 and the card's local y is 0, so a world y of 2 shows that
    // the card is carried by the slot.
    EXPECT_FLOAT_EQ(t->position().y, 2);
    // The slot scale: (0.9, 0.9, 1).
    EXPECT_FLOAT_EQ(t->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(t->localScale().y, 0.9f);
    EXPECT_FLOAT_EQ(t->localScale().z, 1);
    EXPECT_FLOAT_EQ(t->localRotation(), 0);
    EXPECT_TRUE(shadow->IsShowed());
}

TEST_F(BattleArea, NamesEachCardByItsTeamAndTheCountOfCardsBeforeIt) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    const Teams teams[] = {Teams::Team_1, Teams::Team_2, Teams::Team_1, Teams::Team_2};
    // The number counts the cards of both teams together. The third card is the second one of
    // Team_1, yet it gets 2 because two cards already lie on the area.
    const char* names[] = {"Card_Team_1_0", "Card_Team_2_1", "Card_Team_1_2", "Card_Team_2_3"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Place(dionl, teams[i])->gameObject()->name(), names[i]);
}

TEST_F(BattleArea, EnablesEverySpellAndUsesThePassiveOnesOnTheCardBeforeListingIt) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    PassiveSilenceSpellData passive;
    auto* card = MakeHeroCard(dionl, Teams::Team_1);
    // The passive spell joins the hero's two own active spells before the card is placed, so Add
    // finds three spells to enable and one to cast.
    card->AddSpell(std::make_unique<battle::SpellModel>(passive, 0));
    // Placed first, the enemy takes number 0, which makes the card under test Card_Team_1_1. It
    // also gives a wrongly cast active spell somebody to hurt.
    auto* enemy = Place(dionl, Teams::Team_2);

    std::vector<engine::ScopedSubscription> subs;
    for (battle::SpellModel* model : card->SpellModels()) {
        const std::string id = std::to_string(model->Data().Id());
        // The id is captured by value, since the callback runs after the loop variables have gone.
        subs.emplace_back(model->OnEnabled().Subscribe([this, id](battle::SpellModel*) { calls.push_back("enable " + id); }));
        subs.emplace_back(model->OnUse().Subscribe([this, id, card](battle::AbstractCard* target) {
            calls.push_back("use " + id + (target == card ? " on itself" : " on another"));
        }));
    }
    subs.emplace_back(area->OnAdded().Subscribe([this](battle::AbstractCard* c) {
        // The silence is read at the moment of the announcement, which proves that the passive
        // spell has already worked by then.
        calls.push_back("added " + c->gameObject()->name() + (c->IsSilenced() ? " silenced" : ""));
    }));

    area->Add(card);

    // Enabling finishes for the whole list before the passive spell is cast, and the announcement
    // comes last.
    const std::vector<std::string> expected{"enable 1", "enable 2", "enable 6", "use 6 on itself",
                                            "added Card_Team_1_1 silenced"};
    EXPECT_EQ(calls, expected);
    for (battle::SpellModel* model : card->SpellModels()) EXPECT_TRUE(model->IsEnabled());
    // The active spells were only enabled: the enemy is untouched.
    EXPECT_FLOAT_EQ(enemy->HP().Current(), enemy->HP().Max());
    EXPECT_FALSE(enemy->IsSilenced());
}

TEST_F(BattleArea, ADyingCardLeavesWhenItsDeathCompletesNotWhenItBegins) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* card = Place(dionl, Teams::Team_1);
    auto* other = Place(dionl, Teams::Team_2);
    auto sub = engine::ScopedSubscription(area->OnRemoved().Subscribe([this](battle::AbstractCard* c) {
        // The status is read inside the callback, so the text shows how far the death had gone
        // when the area let the card go.
        calls.push_back("removed " + c->gameObject()->name() + " at " + std::string(engine::Enum<battle::CardAliveStates>::Name(c->Status())));
    }));

    card->Kill();
    // Stops 0.05 s short of the end of the death. The further 0.1 s below carries it 0.05 s past
    // that end.
    RunSeconds(battle::HeroCard::KILLING_DURATION - 0.05);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(area->Contains(card));

    RunSeconds(0.1);
    EXPECT_EQ(calls, std::vector<std::string>{"removed Card_Team_1_0 at Killed"});
    EXPECT_EQ(area->GetCards(), std::vector<battle::AbstractCard*>{other});
    // Taken off its slot, its local placement kept.
    EXPECT_EQ(card->gameObject()->parent(), nullptr);
    // Removal does not undo the slot's scale: the card keeps 0.9 without a parent.
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 0.9f);
}

TEST_F(BattleArea, ACardTakenOffNoLongerLeavesAtItsDeath) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* card = Place(dionl, Teams::Team_1);
    int removed = 0;
    auto sub = engine::ScopedSubscription(area->OnRemoved().Subscribe([&removed](battle::AbstractCard*) { ++removed; }));

    area->Remove(card);
    EXPECT_EQ(removed, 1);
    card->Kill();
    RunSeconds(1);
    // A count of 2 would mean that the area still followed the death of a card it had already let
    // go.
    EXPECT_EQ(removed, 1);
}

TEST_F(BattleArea, RemovingACardThatIsNotThereChangesNothing) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* inHand = MakeHeroCard(dionl, Teams::Team_1);
    // The card gets a parent of its own because taking a card off the area clears its parent. A
    // Remove that skipped the membership check would show up here as a card torn from its hand.
    inHand->gameObject()->SetParent(hand[Teams::Team_1]->gameObject());
    hand[Teams::Team_1]->Add(inHand);
    int removed = 0;
    auto sub = engine::ScopedSubscription(area->OnRemoved().Subscribe([&removed](battle::AbstractCard*) { ++removed; }));

    area->Remove(inHand);

    EXPECT_EQ(removed, 0);
    EXPECT_EQ(inHand->gameObject()->parent(), hand[Teams::Team_1]->gameObject());
}

// The hand of Team_1 serves as the container in these tests.
class CardsContainer : public TableFixture {};

TEST_F(CardsContainer, ForwardsThePointerEventsOfItsCardsOnlyWhileItHoldsThem) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* container = hand[Teams::Team_1];
    auto* a = MakeHeroCard(dionl, Teams::Team_1);
    auto* b = MakeHeroCard(dionl, Teams::Team_1);
    a->gameObject()->SetName("A");
    b->gameObject()->SetName("B");
    std::vector<engine::ScopedSubscription> subs;
    subs.emplace_back(container->OnPointerDown().Subscribe([this](battle::AbstractCard* c) { calls.push_back("down " + c->gameObject()->name()); }));
    subs.emplace_back(container->OnPointerUp().Subscribe([this](battle::AbstractCard* c) { calls.push_back("up " + c->gameObject()->name()); }));
    subs.emplace_back(container->OnAdded().Subscribe([this](battle::AbstractCard* c) { calls.push_back("added " + c->gameObject()->name()); }));
    subs.emplace_back(container->OnRemoved().Subscribe([this](battle::AbstractCard* c) { calls.push_back("removed " + c->gameObject()->name()); }));
    engine::PointerEventData e;

    container->Add(a);
    container->Add(b);
    // Both cards are held at this point, so the press and the release are passed on, under the
    // name of the card that got them.
    b->OnPointerDown(e);
    a->OnPointerUp(e);
    container->Remove(a);
    // The removed card is pressed again and must stay silent, while the card still held goes on
    // being heard. The expected list therefore has no second entry for A after its removal.
    a->OnPointerDown(e);
    b->OnPointerUp(e);

    const std::vector<std::string> expected{"added A", "added B", "down B", "up A", "removed A", "up B"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(container->GetCards(), std::vector<battle::AbstractCard*>{b});
}

TEST_F(CardsContainer, LeavesOutACardWhoseObjectIsGone) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* container = hand[Teams::Team_1];
    auto* a = MakeHeroCard(dionl, Teams::Team_1);
    auto* b = MakeHeroCard(dionl, Teams::Team_1);
    container->Add(a);
    container->Add(b);

    engine::Destroy(a->gameObject());
    // The object goes without a call to Remove. A frame is run so that its destruction is carried
    // out before the container is read.
    world.RunFrame();

    EXPECT_EQ(container->GetCards(), std::vector<battle::AbstractCard*>{b});
    // The count has to agree with the list, so a vanished card may not linger in either.
    EXPECT_EQ(container->Count(), 1);
}

}  // namespace battletest
