#pragma once
// Random play of whole battles, for the properties that must hold in any battle: each side places random
// heroes its elixir pays for, plays random spell cards and casts random usable spells on random valid
// targets, with decks drawn from the game's own catalogues so that every spell gets cast. After every action
// the battle must still hold together: HP, mana and elixir within bounds, at most three cards a team on the
// area, no buff left over from an aura whose card has died. The battle in a scene and the battle runner's
// battles are played by the same moves; each tells the play how it reaches its table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/auras/AbstractAura.h"
#include "battle/cards/HeroCard.h"
#include "battle/cards/SpellCard.h"
#include "battle/spells/SpellModel.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/team/IReadOnlyLevelTeamData.h"
#include "battle/team/LevelElixirManager.h"
#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "progress/models/CardsModelFactory.h"

namespace battletest {

class RandomPlay {
public:
    using Teams = data::Teams;
    using AbstractCard = battle::AbstractCard;
    using HeroCard = battle::HeroCard;

    // How the play reaches one battle's table.
    struct Table {
        battle::BattleCardsManager* area = nullptr;
        std::function<battle::IReadOnlyLevelTeamData&(Teams)> team;
        // Puts a hand card on the area and pays for it; false when the area or the elixir refuses it.
        std::function<bool(AbstractCard*)> place;
        // Whether a card of the team whose turn it is may cast now: alive, not silenced, no spell cast yet.
        std::function<bool(AbstractCard*)> mayCast;
        std::function<bool()> isOver;
    };

    explicit RandomPlay(unsigned seed) : _rng(seed), _seed(seed) {}

    // Three (or four) heroes and two spell cards of the catalogues, turning through them with the seed so
    // that every card comes into some battle, each at a random tier it has.
    std::vector<std::shared_ptr<progress::AbstractCardModel>> DrawDeck(int side) {
        const auto heroes = data::HeroesCardsConfig::Instance().AllCardsTyped().ToVector();
        const auto spells = data::SpellCardsConfig::Instance().AllCardsTyped().ToVector();
        std::vector<std::shared_ptr<progress::AbstractCardModel>> deck;
        for (std::size_t i = 0; i < 4; ++i) {
            const data::IHeroCardData* hero =
                heroes[(_seed * 7 + static_cast<std::size_t>(side) * 4 + i) % heroes.size()];
            deck.push_back(progress::CardsModelFactory::Create(hero->CardType(), RandomTier(*hero)));
        }
        for (std::size_t i = 0; i < 2; ++i) {
            const data::ISpellCardData* card =
                spells[(_seed * 2 + static_cast<std::size_t>(side) + i) % spells.size()];
            deck.push_back(progress::CardsModelFactory::Create(card->CardType(), RandomTier(*card)));
        }
        return deck;
    }

    // One turn of the team's random moves, each followed by the checks.
    void PlayTurn(const Table& table, Teams team) {
        auto& record = table.team(team);
        // Heroes into the area, in a random order, while the elixir pays.
        std::vector<AbstractCard*> hand = record.PlacedCardsInHand().GetCards();
        std::shuffle(hand.begin(), hand.end(), _rng);
        for (AbstractCard* card : hand) {
            auto* hero = dynamic_cast<HeroCard*>(card);
            if (!hero || !Chance(0.7)) continue;
            const std::vector<battle::SpellModel*> passives = Passives(*hero);
            if (!table.place(card)) continue;
            for (battle::SpellModel* spell : passives) castSpells.insert(spell->Data().Id());
            Check(table, "placing " + hero->gameObject()->name());
            if (table.isOver()) return;
        }
        // Spell cards of the hand, then every card on the area that may still cast.
        for (AbstractCard* card : record.PlacedCardsInHand().GetCards())
            if (dynamic_cast<battle::SpellCard*>(card) && Chance(0.5) && TryCast(table, *card, team) &&
                table.isOver())
                return;
        const std::vector<HeroCard*> mine = record.GetCardsInBattleArea<HeroCard>(team);
        std::vector<engine::Ref<HeroCard>> casters(mine.begin(), mine.end());
        for (const auto& ref : casters) {
            HeroCard* caster = ref.TryGet();
            if (!caster || !Chance(0.9)) continue;
            if (TryCast(table, *caster, team) && table.isOver()) return;
        }
    }

    // The battle's invariants; after the first failure nothing more is checked.
    void Check(const Table& table, const std::string& after) {
        if (::testing::Test::HasFailure()) return;
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            const float elixir = table.team(team).ElixirManager().elixir().Current();
            EXPECT_TRUE(elixir >= 0 && elixir <= 5) << Where() << after << ": elixir " << elixir;
            EXPECT_LE(table.team(team).GetCardsInBattleArea<AbstractCard>(team).size(), 3u)
                << Where() << after;
        }
        std::vector<AbstractCard*> cards = table.area->GetCards();
        for (Teams team : {Teams::Team_1, Teams::Team_2})
            for (AbstractCard* card : table.team(team).PlacedCardsInHand().GetCards()) cards.push_back(card);
        for (AbstractCard* card : cards) {
            auto* hero = dynamic_cast<HeroCard*>(card);
            if (!hero) continue;
            const std::string name = Where() + after + ": " + hero->gameObject()->name();
            EXPECT_TRUE(hero->HP().Current() >= 0 && hero->HP().Current() <= hero->HP().Max())
                << name << " HP " << hero->HP().Current();
            EXPECT_TRUE(hero->Mana().Current() >= 0 && hero->Mana().Current() <= hero->Mana().Max())
                << name << " mana " << hero->Mana().Current();
        }
        CheckAuraBuffs(*table.area, after);
    }

    std::string Where() const {
        return "seed " + std::to_string(_seed) + ", turn " + std::to_string(turn) + ", after ";
    }

    // The ids of the 19 spells of the catalogues.
    static std::set<int> AllSpells() {
        std::set<int> all;
        for (const auto* hero : data::HeroesCardsConfig::Instance().AllCardsTyped().ToVector()) {
            all.insert(hero->AttackSpell().Id());
            for (const data::ISpellData* spell : hero->GetAdditionsSpells()) all.insert(spell->Id());
        }
        for (const auto* card : data::SpellCardsConfig::Instance().AllCardsTyped().ToVector())
            all.insert(card->SpellData().Id());
        return all;
    }

    std::set<int> castSpells;  // every spell cast, passives counted when their card is placed
    int turn = 0;

private:
    int RandomTier(const data::IBaseCardData& card) { return 1 + Pick(std::max(card.GetUpdradesCount(), 1)); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_rng); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_rng) < p; }

    static std::vector<battle::SpellModel*> Passives(const HeroCard& hero) {
        std::vector<battle::SpellModel*> out;
        for (battle::SpellModel* model : hero.SpellModels())
            if (model->Data().ActionType() == data::SpellActions::Passive) out.push_back(model);
        return out;
    }

    // A random usable active spell of the card on a random valid target; false when it cast nothing.
    bool TryCast(const Table& table, AbstractCard& caster, Teams team) {
        if (!table.mayCast(&caster)) return false;
        auto* withSpells = dynamic_cast<battle::ICardWithSpells*>(&caster);
        const bool spellCard =
            dynamic_cast<battle::SpellCard*>(&caster) != nullptr;  // its spell is never switched on
        std::vector<battle::SpellModel*> usable;
        for (battle::SpellModel* spell : withSpells->SpellModels())
            if (spell->Data().ActionType() == data::SpellActions::ActiveToTarget &&
                (spellCard || spell->IsEnabled()) && spell->CanPay())
                usable.push_back(spell);
        if (usable.empty()) return false;
        battle::SpellModel* spell = usable[static_cast<std::size_t>(Pick(static_cast<int>(usable.size())))];
        const std::vector<AbstractCard*> targets =
            ValidTargets(*table.area, caster, team, spell->Data().TargetsTypes());
        if (targets.empty()) return false;
        AbstractCard* target = targets[static_cast<std::size_t>(Pick(static_cast<int>(targets.size())))];
        const std::string what = caster.gameObject()->name() + " casts " +
                                 std::to_string(spell->Data().Id()) + " on " + target->gameObject()->name();
        if (!spell->Use(target)) return false;
        castSpells.insert(spell->Data().Id());
        Check(table, what);
        return true;
    }

    // The living cards of the area the spell may be dropped on: a spell card never on itself.
    static std::vector<AbstractCard*> ValidTargets(const battle::BattleCardsManager& area,
                                                   AbstractCard& caster, Teams team,
                                                   const std::vector<data::SpellTargets>& kinds) {
        const std::vector<AbstractCard*> cards = area.GetCards();
        const bool onArea = std::find(cards.begin(), cards.end(), &caster) != cards.end();
        std::vector<AbstractCard*> out;
        for (AbstractCard* card : cards) {
            if (card->Status() != battle::CardAliveStates::Alive) continue;
            for (data::SpellTargets kind : kinds) {
                const bool fits =
                    (kind == data::SpellTargets::Self && card == &caster && onArea) ||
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

    // Every buff an aura ever gave, with the aura's card: none may outlive the card's life on the area.
    void CheckAuraBuffs(const battle::BattleCardsManager& area, const std::string& after) {
        for (AbstractCard* card : area.GetCards()) {
            auto* hero = dynamic_cast<HeroCard*>(card);
            if (!hero || hero->Status() != battle::CardAliveStates::Alive) continue;
            for (const auto& aura : hero->AursHandler().Items())
                for (const auto& record : aura->ContaintsAura())
                    for (const auto& buff : record.buffs)
                        _auraBuffs.push_back({engine::Ref<HeroCard>(hero), buff});
        }
        for (AbstractCard* card : area.GetCards()) {
            auto* hero = dynamic_cast<HeroCard*>(card);
            if (!hero) continue;
            for (const auto& buff : hero->BuffsHandler().Items())
                for (const auto& given : _auraBuffs)
                    if (given.buff.lock() == buff) {
                        const HeroCard* owner = given.owner.TryGet();
                        EXPECT_TRUE(owner && owner->Status() == battle::CardAliveStates::Alive)
                            << Where() << after << ": " << hero->gameObject()->name()
                            << " keeps a buff of an aura whose card has died";
                    }
        }
    }

    struct GivenBuff {
        engine::Ref<HeroCard> owner;
        std::weak_ptr<battle::AbstractBuff> buff;
    };
    std::mt19937 _rng;
    std::size_t _seed;
    std::vector<GivenBuff> _auraBuffs;
};

}  // namespace battletest
