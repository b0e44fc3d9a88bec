/*
 * Checks the record of cards that have used an active spell in their team's turn, together with
 * the spent look it puts on them. At the start of its team's turn the record clears itself and
 * begins to hear the spells of the cards on the area and in the hand, and a card placed later is
 * heard from its placement. The end of the turn stops the hearing and restores the look, but the
 * entries stay until the next start. The tests drive this through the fixture's turn switches and
 * cast spells directly on the models.
 */
#include "battle/spells/SpellModel.h"
#include "battle/table/PlayerTurnCardsHandler.h"
#include "framework/effects/ShadersManager.h"
#include "tests/battle/table/TableFixture.h"

namespace battletest {

class SpellUseRecord : public TableFixture {
protected:
    // The base class has already made the area, hands and turn switches that the record is built
    // from. The record exists before a test body subscribes, so it hears a turn switch ahead of
    // the test's own listeners.
    SpellUseRecord()
        : record(*area, *hand[Teams::Team_1], *turn[Teams::Team_1]), dionl(MakeHero<data::HeroesCardsConfig::Dionl>()) {}

    // "spent" while the card shows both effects of a spent card, in the spent colour.
    static std::string Look(const battle::AbstractCard* card) {
        const framework::ShadersManager& s = *card->ShadersManager();
        const bool color = s.colorImage.Enabled().Value(), add = s.addImage.Enabled().Value();
        // Both effects with another colour fall through to "half-spent", as does a card with just
        // one effect on. A partly applied or partly cleared look therefore cannot pass for either
        // end state.
        if (color && add && s.colorImage.Color.Value() == engine::Color(0.3f, 0.3f, 0.3f, 1.0f)) return "spent";
        return !color && !add ? "fresh" : "half-spent";
    }

    battle::PlayerTurnCardsHandler record;
    data::HeroesCardsConfig::Dionl& dionl;
};

TEST_F(SpellUseRecord, ACardThatUsedAnActiveSpellIsRecordedUntilItsTeamsNextTurnAndLooksSpentUntilItsTurnEnds) {
    auto* card = Place(dionl, Teams::Team_1);
    auto* enemy = Place(dionl, Teams::Team_2);
    // A listener of the switch after the record finds the record already updated.
    std::vector<engine::ScopedSubscription> subs;
    subs.emplace_back(turn[Teams::Team_1]->OnStartTurn().Subscribe([&] {
        calls.push_back(std::string("start: ") + (record.IsUsedSpellInTurn(card) ? "used " : "unused ") + Look(card));
    }));
    subs.emplace_back(turn[Teams::Team_1]->OnEndTurn().Subscribe([&] {
        calls.push_back(std::string("end: ") + (record.IsUsedSpellInTurn(card) ? "used " : "unused ") + Look(card));
    }));
    // The state is read straight after the cast, so the record has to update during the use itself
    // and not on a later frame.
    auto use = [&] {
        card->AttackSpellModel()->Use(enemy);
        calls.push_back(std::string("use: ") + (record.IsUsedSpellInTurn(card) ? "used " : "unused ") + Look(card));
    };

    turn[Teams::Team_1]->StartTurn();
    use();
    turn[Teams::Team_1]->EndTurn();
    turn[Teams::Team_1]->StartTurn();
    use();

    // The two marks end at different times: after EndTurn the card looks fresh but still counts as
    // used, and the next StartTurn clears that too.
    const std::vector<std::string> expected{"start: unused fresh", "use: used spent", "end: used fresh",
                                            "start: unused fresh", "use: used spent"};
    EXPECT_EQ(calls, expected);
    // Being the target of a spell does not put a card on the record.
    EXPECT_FALSE(record.IsUsedSpellInTurn(enemy));
}

TEST_F(SpellUseRecord, ACardPlacedDuringTheTurnIsHeardAtOnceForItsActiveSpellsOnly) {
    auto* enemy = Place(dionl, Teams::Team_2);
    PassiveSilenceSpellData passive;
    auto* card = MakeHeroCard(dionl, Teams::Team_1, 1, area);
    card->AddSpell(std::make_unique<battle::SpellModel>(passive, 0));
    // The turn starts while the card is not yet on the area, so hearing it depends on its being
    // added afterwards.
    turn[Teams::Team_1]->StartTurn();
    area->Add(card);

    // AddSpell appended the passive spell, so it is the last model. Its use must leave both the
    // record and the look alone.
    card->SpellModels().back()->Use(card);
    EXPECT_FALSE(record.IsUsedSpellInTurn(card));
    EXPECT_EQ(Look(card), "fresh");

    card->SpellModels()[1]->Use(enemy);  // burning blast
    EXPECT_TRUE(record.IsUsedSpellInTurn(card));
    EXPECT_EQ(Look(card), "spent");
}

TEST_F(SpellUseRecord, HearsTheSpellCardsInItsTeamsHandFromTheStartOfTheTurn) {
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(1);
    elixir[Teams::Team_1]->SetCurrent(5);
    auto* enemy = Place(dionl, Teams::Team_2);
    auto* spellCard = MakeSpellCard(fireBall, Teams::Team_1);
    // The card is in the hand before the turn starts, which is when the record takes up the hand's
    // cards.
    hand[Teams::Team_1]->Add(spellCard);

    turn[Teams::Team_1]->StartTurn();
    ASSERT_TRUE(spellCard->Use(enemy));

    // The spell card is recorded although it was not put on the area.
    EXPECT_EQ(record.CardsUsedSpellInTurns(), std::vector<battle::ICardWithSpells*>{spellCard});
    EXPECT_EQ(Look(spellCard), "spent");
}

TEST_F(SpellUseRecord, HearsNothingOnceItsTeamsTurnHasEnded) {
    auto* card = Place(dionl, Teams::Team_1);
    auto* enemy = Place(dionl, Teams::Team_2);
    turn[Teams::Team_1]->StartTurn();
    turn[Teams::Team_1]->EndTurn();

    // The model itself does not refuse a cast out of turn, so what is tested is that nobody is
    // listening any more.
    card->AttackSpellModel()->Use(enemy);

    EXPECT_FALSE(record.IsUsedSpellInTurn(card));
    EXPECT_EQ(Look(card), "fresh");
}

TEST_F(SpellUseRecord, ACardPlacedInTheOpponentsTurnIsRecordedOnceInItsTeamsTurn) {
    auto* enemy = Place(dionl, Teams::Team_2);
    turn[Teams::Team_2]->StartTurn();
    auto* card = Place(dionl, Teams::Team_1);  // heard at once, out of its team's turn
    turn[Teams::Team_2]->EndTurn();
    turn[Teams::Team_1]->StartTurn();  // heard again from the turn start

    card->AttackSpellModel()->Use(enemy);

    // The whole list is compared because a card heard twice would appear in it twice, which a
    // yes-or-no question about the card would not show.
    EXPECT_EQ(record.CardsUsedSpellInTurns(), std::vector<battle::ICardWithSpells*>{card});
}

}  // namespace battletest
