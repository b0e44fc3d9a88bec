/*
 * Checks how cards are made from their models and how they are given up after death. The factory
 * builds a card under the deck, sets it up, adds it to its list and then announces it, and when
 * the card's death completes it destroys the object and drops it from the list. The last two tests
 * go one level down, to the creator that picks a template by the enum type of the requested card.
 * Templates have to be registered by name before either one can build from them.
 */
#include "battle/cards/CardsCustomPrefabCreator.h"
#include "data/enums/Rarity.h"
#include "tests/battle/table/TableFixture.h"

namespace battletest {

class CardsFactoryTest : public TableFixture {};

TEST_F(CardsFactoryTest, MakesTheCardObjectOfTheModelsKindSetUpAndListedBeforeAnnouncingIt) {
    auto* factory = MakeFactory();
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>();
    // Runs inside Generate, so it sees the card exactly as any listener would: its kind, whether
    // it is set up and whether the factory already lists it.
    auto sub = engine::ScopedSubscription(factory->OnGenerated().Subscribe([&](battle::AbstractCard* card) {
        const auto listed = factory->GeneratedCards();
        calls.push_back(std::string(dynamic_cast<battle::HeroCard*>(card) ? "hero" : "spell") +
                        (card->IsInited() ? " inited" : "") +
                        (std::find(listed.begin(), listed.end(), card) != listed.end() ? " listed" : ""));
    }));

    // The array keeps the models alive through the loop, so each card's model can be compared by
    // address with the one handed in.
    const std::shared_ptr<progress::AbstractCardModel> models[] = {
        std::make_shared<progress::HeroCardModel>(dionl, 1),
        std::make_shared<progress::SpellCardModel>(fireBall, 1),
    };
    std::vector<battle::AbstractCard*> made;
    for (const auto& model : models) {
        battle::AbstractCard* card = factory->Generate(model);
        EXPECT_EQ(card->Model(), model.get());
        EXPECT_EQ(card->gameObject()->parent(), deck);
        made.push_back(card);
    }

    EXPECT_EQ(calls, (std::vector<std::string>{"hero inited listed", "spell inited listed"}));
    EXPECT_NE(dynamic_cast<battle::HeroCard*>(made[0]), nullptr);
    EXPECT_NE(dynamic_cast<battle::SpellCard*>(made[1]), nullptr);
    // The list keeps the order in which the cards were generated.
    EXPECT_EQ(factory->GeneratedCards(), made);
}

TEST_F(CardsFactoryTest, DestroysACardWhenItsDeathCompletesAndForgetsItAtOnce) {
    auto* factory = MakeFactory();
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* card = Generate(*factory, dionl, Teams::Team_1);
    // A second card stays alive, so "forgotten" means that exactly the dead one has left the list,
    // not that the list was emptied.
    auto* other = Generate(*factory, dionl, Teams::Team_1);
    engine::Ref<battle::AbstractCard> ref(card);
    std::vector<engine::ScopedSubscription> subs;
    // Listeners after the factory's own, as the defeat check is.
    subs.emplace_back(card->OnKilled().Subscribe([&](battle::AbstractCard* c) {
        // The card and its object can still be reached in this callback: destruction has been
        // asked for but not yet carried out.
        calls.push_back(std::string("killed") + (c->gameObject()->IsDestroyPending() ? " destroying" : "") +
                        (factory->GeneratedCards() == std::vector<battle::AbstractCard*>{other} ? " forgotten" : ""));
    }));
    subs.emplace_back(area->OnRemoved().Subscribe([&](battle::AbstractCard*) { calls.push_back("left the area"); }));
    // The area hears the death after the factory has destroyed the card's object.
    area->Add(card);

    card->Kill();
    RunSeconds(battle::HeroCard::KILLING_DURATION - 0.05);
    EXPECT_TRUE(calls.empty());
    // A dying card remains listed until its death completes.
    EXPECT_EQ(factory->GeneratedCards().size(), 2u);

    RunSeconds(0.1);
    // The area still takes the card off and reports it, although the object was already marked for
    // destruction by the factory's earlier listener.
    EXPECT_EQ(calls, (std::vector<std::string>{"killed destroying forgotten", "left the area"}));
    // The reference turns empty once the object has really gone.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(area->GetCards().empty());
}

TEST_F(CardsFactoryTest, TheMakerChoosesTheTemplateByTheEnumTypeOfTheCardKind) {
    RegisterCardTemplate<battle::HeroCard>(HERO_TEMPLATE);
    RegisterCardTemplate<battle::SpellCard>(SPELL_TEMPLATE);
    auto* placeHolder = engine::GameObject::Create("PlaceHolder");
    const battle::CardsCustomPrefabCreator creator(HERO_TEMPLATE, SPELL_TEMPLATE, placeHolder);

    // The enum type decides, not the value: a Cards value leads to the hero template, a
    // SpellsCards value to the spell one.
    auto* hero = creator.Create(framework::EnumValue::Of(data::Cards::Auloka));
    auto* spell = creator.Create(framework::EnumValue::Of(data::SpellsCards::FogOfWar));
    EXPECT_NE(dynamic_cast<battle::HeroCard*>(hero), nullptr);
    EXPECT_NE(dynamic_cast<battle::SpellCard*>(spell), nullptr);
    EXPECT_EQ(hero->gameObject()->parent(), placeHolder);
    EXPECT_EQ(spell->gameObject()->parent(), placeHolder);

    // A Rarity value belongs to neither kind. The exception is caught by hand because its text is
    // compared too, and that text ends with the name of the refused value.
    try {
        (void)creator.Create(framework::EnumValue::Of(data::Rarity::Epic));
        ADD_FAILURE() << "a rarity made a card";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Undefined cardType: Epic");
    }
    // Two children are the hero and the spell card, so the refused call has added nothing.
    EXPECT_EQ(placeHolder->childCount(), 2);
}

TEST_F(CardsFactoryTest, ATemplateWithoutItsKindOfCardLeavesNothingBehind) {
    RegisterCardTemplate<battle::SpellCard>(SPELL_TEMPLATE);
    auto* placeHolder = engine::GameObject::Create("PlaceHolder");
    // A designer slip: the spell card template given as the hero card's.
    const battle::CardsCustomPrefabCreator creator(SPELL_TEMPLATE, SPELL_TEMPLATE, placeHolder);

    EXPECT_THROW((void)creator.Create(framework::EnumValue::Of(data::Cards::Dionl)), std::logic_error);
    // The frame lets a pending destruction finish before the children are counted.
    world.RunFrame();
    EXPECT_EQ(placeHolder->childCount(), 0);
}

}  // namespace battletest
