// Many whole battles between two random sides on the manual clock, with decks drawn from the game's own
// catalogues so that every spell gets cast: each side places random heroes its elixir pays for, plays random
// spell cards and casts random usable spells on random valid targets. After every action the battle must
// still hold together (HP, mana and elixir within bounds, at most three cards a team on the area, no buff left
// over from an aura whose card has died), no error is logged, and every battle ends with a winner or at the
// turn cap.
#include <algorithm>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "battle/auras/AbstractAura.h"
#include "battle/team/TeamsHelper.h"

namespace battletest {
namespace {

constexpr int TURN_CAP = 120;

class OneRandomBattle : public LevelFixture {
public:
    OneRandomBattle(unsigned seed, std::set<int>& castSpells) : _rng(seed), _seed(seed), _castSpells(castSpells) {
        P().seasons.emplace_back();
        engine::Random::InitState(seed);
    }
    void TestBody() override {}

    // Plays the battle to its end or to the turn cap; false when it reached the cap.
    bool Play() {
        SetUpBattle(DrawDeck(0), DrawDeck(1));
        bool started = false;
        auto token = level->OnStarted().Subscribe([&] { started = true; });
        for (int i = 0; i < 1000 && !started; ++i) world.RunFrame();
        token.Remove();
        EXPECT_TRUE(started) << Where();
        for (_turn = 0; _turn < TURN_CAP && !level->IsEndGame(); ++_turn) {
            const Teams team = level->PlayersTurnsController().CurrentTurn();
            PlayTurn(team);
            if (level->IsEndGame() || ::testing::Test::HasFatalFailure()) break;
            if (Switch(team).IsActiveTurn()) Switch(team).EndTurn();
            Check("turn end");
            RunSecondsChecked(1.0);
        }
        RunSecondsChecked(2.0);  // the last kills run out
        EXPECT_EQ(log.CountErrors(), 0) << Where() << Errors();
        return level->IsEndGame();
    }

private:
    // Three heroes and two spell cards of the catalogues, turning through them with the seed so that every
    // card comes into some battle, each at a random tier it has.
    std::vector<std::shared_ptr<progress::AbstractCardModel>> DrawDeck(int side) {
        const auto heroes = data::HeroesCardsConfig::Instance().AllCardsTyped().ToVector();
        const auto spells = data::SpellCardsConfig::Instance().AllCardsTyped().ToVector();
        std::vector<std::shared_ptr<progress::AbstractCardModel>> deck;
        for (std::size_t i = 0; i < 4; ++i) {
            const data::IHeroCardData* hero = heroes[(_seed * 7 + static_cast<std::size_t>(side) * 4 + i) % heroes.size()];
            deck.push_back(Hero(*hero, RandomTier(*hero)));
        }
        for (std::size_t i = 0; i < 2; ++i) {
            const data::ISpellCardData* card = spells[(_seed * 2 + static_cast<std::size_t>(side) + i) % spells.size()];
            deck.push_back(Spell(*card, RandomTier(*card)));
        }
        return deck;
    }
    int RandomTier(const data::IBaseCardData& card) { return 1 + Pick(std::max(card.GetUpdradesCount(), 1)); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_rng) < p; }

    void PlayTurn(Teams team) {
        auto& record = level->GetLevelTeamData(team);
        // Heroes into the area, in a random order, while the elixir pays.
        std::vector<AbstractCard*> hand = record.PlacedCardsInHand().GetCards();
        std::shuffle(hand.begin(), hand.end(), _rng);
        for (AbstractCard* card : hand) {
            auto* hero = dynamic_cast<HeroCard*>(card);
            if (!hero || !Chance(0.7)) continue;
            const std::vector<SpellModel*> passives = Passives(*hero);
            if (!Place(card)) continue;
            for (SpellModel* spell : passives) _castSpells.insert(spell->Data().Id());
            Check("placing " + hero->gameObject()->name());
            if (level->IsEndGame()) return;
        }
        // Spell cards of the hand, then every card on the area that may still cast.
        for (AbstractCard* card : record.PlacedCardsInHand().GetCards())
            if (dynamic_cast<SpellCard*>(card) && Chance(0.5) && TryCast(*card, team) && level->IsEndGame()) return;
        const std::vector<HeroCard*> mine = record.GetCardsInBattleArea<HeroCard>(team);
        std::vector<engine::Ref<HeroCard>> casters(mine.begin(), mine.end());
        for (const auto& ref : casters) {
            HeroCard* caster = ref.TryGet();
            if (!caster || !Chance(0.9)) continue;
            if (TryCast(*caster, team) && level->IsEndGame()) return;
        }
    }

    static std::vector<SpellModel*> Passives(const HeroCard& hero) {
        std::vector<SpellModel*> out;
        for (SpellModel* model : hero.SpellModels())
            if (model->Data().ActionType() == data::SpellActions::Passive) out.push_back(model);
        return out;
    }

    // A random usable active spell of the card on a random valid target; false when it cast nothing.
    bool TryCast(AbstractCard& caster, Teams team) {
        if (caster.Status() != CardAliveStates::Alive || !level->IsCanUseCardSpell(&caster) || caster.IsSilenced())
            return false;
        auto* withSpells = dynamic_cast<ICardWithSpells*>(&caster);
        const bool spellCard = dynamic_cast<SpellCard*>(&caster) != nullptr;  // its spell is never switched on
        std::vector<SpellModel*> usable;
        for (SpellModel* spell : withSpells->SpellModels())
            if (spell->Data().ActionType() == data::SpellActions::ActiveToTarget && (spellCard || spell->IsEnabled()) &&
                spell->CanPay())
                usable.push_back(spell);
        if (usable.empty()) return false;
        SpellModel* spell = usable[static_cast<std::size_t>(Pick(static_cast<int>(usable.size())))];
        const std::vector<AbstractCard*> targets = ValidTargets(caster, team, spell->Data().TargetsTypes());
        if (targets.empty()) return false;
        AbstractCard* target = targets[static_cast<std::size_t>(Pick(static_cast<int>(targets.size())))];
        const std::string what = caster.gameObject()->name() + " casts " + std::to_string(spell->Data().Id()) +
                                 " on " + target->gameObject()->name();
        if (!spell->Use(target)) return false;
        _castSpells.insert(spell->Data().Id());
        Check(what);
        return true;
    }

    // The living cards of the area the spell may be dropped on: a spell card never on itself.
    std::vector<AbstractCard*> ValidTargets(AbstractCard& caster, Teams team, const std::vector<data::SpellTargets>& kinds) {
        const std::vector<AbstractCard*> cards = area->GetCards();
        const bool onArea = std::find(cards.begin(), cards.end(), &caster) != cards.end();
        std::vector<AbstractCard*> out;
        for (AbstractCard* card : cards) {
            if (card->Status() != CardAliveStates::Alive) continue;
            for (data::SpellTargets kind : kinds) {
                const bool fits = (kind == data::SpellTargets::Self && card == &caster && onArea) ||
                                  (kind == data::SpellTargets::Allied && card != &caster && card->CurrentTeam() == team) ||
                                  (kind == data::SpellTargets::Enemy && card->CurrentTeam() != team);
                if (fits) {
                    out.push_back(card);
                    break;
                }
            }
        }
        return out;
    }

    // Frames run (buffs tick, kills end), checked every tenth of a second.
    void RunSecondsChecked(double seconds) {
        for (double t = 0; t < seconds && !::testing::Test::HasFailure(); t += 5 * FRAME) {
            for (int i = 0; i < 5; ++i) world.RunFrame();
            Check("frames");
        }
    }

    // The battle's invariants; the first failure stops the battle.
    void Check(const std::string& after) {
        if (::testing::Test::HasFailure()) return;
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            const float elixir = Elixir(team);
            EXPECT_TRUE(elixir >= 0 && elixir <= 5) << Where() << after << ": elixir " << elixir;
            EXPECT_LE(level->GetLevelTeamData(team).GetCardsInBattleArea<AbstractCard>(team).size(), 3u) << Where() << after;
        }
        std::vector<AbstractCard*> cards = area->GetCards();
        for (Teams team : {Teams::Team_1, Teams::Team_2})
            for (AbstractCard* card : level->GetLevelTeamData(team).PlacedCardsInHand().GetCards()) cards.push_back(card);
        for (AbstractCard* card : cards) {
            auto* hero = dynamic_cast<HeroCard*>(card);
            if (!hero) continue;
            const std::string name = Where() + after + ": " + hero->gameObject()->name();
            EXPECT_TRUE(hero->HP().Current() >= 0 && hero->HP().Current() <= hero->HP().Max()) << name << " HP " << hero->HP().Current();
            EXPECT_TRUE(hero->Mana().Current() >= 0 && hero->Mana().Current() <= hero->Mana().Max())
                << name << " mana " << hero->Mana().Current();
        }
        CheckAuraBuffs(after);
    }

    // Every buff an aura ever gave, with the aura's card: none may outlive the card's life on the area.
    void CheckAuraBuffs(const std::string& after) {
        for (AbstractCard* card : area->GetCards()) {
            auto* hero = dynamic_cast<HeroCard*>(card);
            if (!hero || hero->Status() != CardAliveStates::Alive) continue;
            for (const auto& aura : hero->AursHandler().Items())
                for (const auto& record : aura->ContaintsAura())
                    for (const auto& buff : record.buffs) _auraBuffs.push_back({engine::Ref<HeroCard>(hero), buff});
        }
        for (AbstractCard* card : area->GetCards()) {
            auto* hero = dynamic_cast<HeroCard*>(card);
            if (!hero) continue;
            for (const auto& buff : hero->BuffsHandler().Items())
                for (const auto& given : _auraBuffs)
                    if (given.buff.lock() == buff) {
                        const HeroCard* owner = given.owner.TryGet();
                        EXPECT_TRUE(owner && owner->Status() == CardAliveStates::Alive)
                            << Where() << after << ": " << hero->gameObject()->name()
                            << " keeps a buff of an aura whose card has died";
                    }
        }
    }

    std::string Where() const { return "seed " + std::to_string(_seed) + ", turn " + std::to_string(_turn) + ", after "; }
    std::string Errors() const {
        std::string out;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) out += "\n  " + line.text;
        return out;
    }

    struct GivenBuff {
        engine::Ref<HeroCard> owner;
        std::weak_ptr<AbstractBuff> buff;
    };
    std::mt19937 _rng;
    std::size_t _seed;
    std::set<int>& _castSpells;
    std::vector<GivenBuff> _auraBuffs;
    int _turn = 0;
};

TEST(RandomBattles, BattlesOfRandomSidesHoldTogetherAndEndAndCastEverySpell) {
    std::set<int> cast;
    int capped = 0;
    for (unsigned seed = 1; seed <= 30 && !::testing::Test::HasFailure(); ++seed) {
        OneRandomBattle battle(seed, cast);
        if (!battle.Play()) {
            ++capped;
            std::cout << "seed " << seed << " reached the turn cap of " << TURN_CAP << "\n";
        }
    }
    std::set<int> all;
    for (const auto* hero : data::HeroesCardsConfig::Instance().AllCardsTyped().ToVector()) {
        all.insert(hero->AttackSpell().Id());
        for (const data::ISpellData* spell : hero->GetAdditionsSpells()) all.insert(spell->Id());
    }
    for (const auto* card : data::SpellCardsConfig::Instance().AllCardsTyped().ToVector()) all.insert(card->SpellData().Id());
    EXPECT_EQ(all.size(), 19u);
    std::vector<int> never;
    std::set_difference(all.begin(), all.end(), cast.begin(), cast.end(), std::back_inserter(never));
    EXPECT_TRUE(never.empty()) << "spells never cast: " << ::testing::PrintToString(never);
    EXPECT_LT(capped, 30);
}

}  // namespace
}  // namespace battletest
