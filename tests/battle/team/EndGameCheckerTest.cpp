/*
 * Kills cards of two small teams on a battle table and checks when a team is reported as defeated.
 * The fixture's subscription turns a report into a line in `calls`, holding the team and the
 * number of cards the factory lists at that moment, so comparing strings also covers how many
 * reports came and in what order. A death takes simulated time, so the tests let a second run
 * after a kill before they read `calls`.
 */
#include "battle/team/EndGameChecker.h"
#include "tests/battle/table/TableFixture.h"

namespace battletest {

// Team_1: a hero on the area and a spell card in the hand; Team_2: one hero on the area.
class DefeatCheckBase : public TableFixture {
protected:
    DefeatCheckBase() {
        factory = MakeFactory();
        checker = std::make_unique<battle::EndGameChecker>(*factory);
        auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
        auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>();
        cards["hero1"] = Generate(*factory, dionl, Teams::Team_1);
        cards["spell1"] = Generate(*factory, fireBall, Teams::Team_1);
        cards["hero2"] = Generate(*factory, dionl, Teams::Team_2);
        area->Add(cards["hero1"]);
        area->Add(cards["hero2"]);
        hand[Teams::Team_1]->Add(cards["spell1"]);
        // Half a second is shorter than the second that runs after a kill, so one group has
        // finished dying before the next is killed or `calls` is compared.
        for (auto& [name, card] : cards) card->SetKillingDuration(0.5f);
        // The count is read inside the callback, not afterwards. Three cards are made, so hero2's
        // death alone gives 2, and the deaths of both Team_1 cards give 1.
        failSub = checker->OnFail().Subscribe([this](Teams team) {
            calls.push_back("fail " + std::string(engine::Enum<Teams>::Name(team)) + " with " +
                            std::to_string(factory->GeneratedCards().size()) + " cards left");
        });
    }

    battle::CardsFactory* factory = nullptr;
    std::unique_ptr<battle::EndGameChecker> checker;
    std::map<std::string, battle::AbstractCard*> cards;
    // Declared after the checker, so it is destroyed first, while the checker it subscribed to
    // still exists.
    engine::ScopedSubscription failSub;
};

struct DefeatCase {
    const char* what;
    std::vector<std::vector<std::string>> kills;  // cards killed together, then a second passes
    std::vector<std::string> expected;
};
void PrintTo(const DefeatCase& c, std::ostream* os) { *os << c.what; }

class DefeatCheck : public DefeatCheckBase, public ::testing::WithParamInterface<DefeatCase> {};

TEST_P(DefeatCheck, ATeamLosesWhenItsLastCardOfAnyKindFinishesDying) {
    for (const auto& together : GetParam().kills) {
        // at() throws on a misspelt name, where operator[] would insert a null card and Kill would
        // be called on it.
        for (const std::string& name : together) cards.at(name)->Kill();
        RunSeconds(1);
    }
    EXPECT_EQ(calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, DefeatCheck,
    ::testing::Values(
        DefeatCase{"the last hero dies with a spell card still in the hand", {{"hero1"}}, {}},
        DefeatCase{"then the spell card dies too", {{"hero1"}, {"spell1"}}, {"fail Team_1 with 1 cards left"}},
        DefeatCase{"the only card of the other team dies", {{"hero2"}}, {"fail Team_2 with 2 cards left"}},
        DefeatCase{"a team's last two cards finish dying on the same frame", {{"hero1", "spell1"}},
                   {"fail Team_1 with 1 cards left"}}),
    [](const ::testing::TestParamInfo<DefeatCase>& info) { return "Case" + std::to_string(info.index); });

using DefeatCheckOrder = DefeatCheckBase;

TEST_F(DefeatCheckOrder, CountsAfterTheFactoryHasLetTheDeadCardGo) {
    // The defeat check listens after the factory: when it counts, the dying card is no longer listed and
    // its object is on its way out.
    auto* hero2 = cards["hero2"];
    // Subscribed after the fixture's own listener, which is why its line is expected second.
    auto sub = engine::ScopedSubscription(checker->OnFail().Subscribe([this, hero2](Teams) {
        calls.push_back(std::string("dead card ") + (hero2->gameObject()->IsDestroyPending() ? "destroying" : "kept"));
    }));
    hero2->Kill();
    RunSeconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"fail Team_2 with 2 cards left", "dead card destroying"}));
}

}  // namespace battletest
