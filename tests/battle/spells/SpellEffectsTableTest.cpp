// Every spell's effect, one row per spell, cast through its model on real card objects in a running turn:
// the caster and the other card before and after (HP, mana, damage stat, buffs by kind, dying), the mana
// paid, the team's elixir as it is set, the turn record, the effect's log line. Passive spells enter the
// battle area with their card, which uses them on the card itself; the other card is then a bystander.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/spells/SpellModel.h"
#include "battle/targeting/SpellCardLevelIniter.h"
#include "battle/team/LevelTeamData.h"
#include "engine/core/NumberText.h"
#include "tests/battle/table/TableFixture.h"

namespace battletest {
namespace {

// Every hero of the table: 100 HP, 20 mana, damage 10.
const HeroTier TIER{100, 20, 10};

// A card as the rows state it; a spell card shows only whether it is dying.
struct Card {
    // The defaults repeat the numbers of TIER, so a row names only what differs from a fresh hero.
    // The two have to change together.
    float hp = 100;
    float mana = 20;
    // Only compared, never written to the card: a "before" damage of 11 states that an aura is
    // already at work.
    float damage = 10;
    // Buff names as Describe joins them: in the handler's order, one space apart, and repeated
    // when a buff is held twice, as after two battle cries.
    const char* buffs = "";
    // Stands for any status other than Alive.
    bool killing = false;
};

// Where the other card stands: the spell's target (for a passive spell, a bystander of that side).
enum class Other { Enemy, Ally, SpellCard };

// The tables fill this with designated initializers, which C++ accepts only in declaration order,
// so moving a field here breaks the rows that name it.
struct Row {
    const char* what;
    int spell;                   // the spell's id
    // MakeCaster reads these with at(), so a row with too few numbers throws instead of reading
    // past the end.
    std::vector<float> numbers;  // the upgrade's own fields, in their declared order
    // Reaches the upgrade of a hero caster only; a spell card is made with its own cost of 1
    // elixir.
    float manaCost = 0;
    Other other = Other::Enemy;
    // Has no effect together with Other::SpellCard, which MakeOther handles first.
    bool otherShielded = false;  // the other card enters with a cuirass shield of 10 %
    int casts = 1;               // a spell card is spent by its cast: each cast is another card
    float elixirBefore = 5;
    Card casterBefore, casterAfter, otherBefore, otherAfter;
    // The sum of all decreases of the caster's mana, with gains left out: the mana steal row goes
    // from 10 to 14 and still states 2.
    float manaPaid = 0;
    const char* elixir = "";  // the caster team's elixir, value by value as it is set during the cast
    bool recorded = false;    // the caster counts as having used its spell this turn
    const char* logLine = "";
    // The text of the expected exception; empty means that the use must not throw.
    const char* throws = "";
    // The negative default skips this step, because 0 is a real expectation: after fog of war the
    // attack deals nothing.
    float otherAttackDeals = -1;  // after the cast, what the other card's attack takes off a fresh opponent
};

// Runs a table of spell casts, each on freshly made cards that share one area and one set of team
// data. Check drives a row: it makes the casters and the other card, starts the first team's turn,
// sets and verifies the starting values, subscribes to mana and elixir, casts, and compares the
// outcome as text. The order matters, since the starting values must be in place before the
// subscriptions begin and the turn must still be running when the spell-use record is read. Each
// row ends by removing its cards, because the area, hands, turns and elixir live on into the next
// one.
class SpellEffectsTable : public TableFixture {
protected:
    // The lambdas look up area and teams when they are called, not here, so initer can be
    // constructed while teams is still empty.
    SpellEffectsTable()
        : initer(
              nullptr, nullptr, [this] { return area->GetCards(); },
              [this](Teams team) -> const battle::IReadOnlyLevelTeamData& { return *teams.at(team); }) {
        // Built in the level's order: switch, spell-use record, hand, elixir.
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            auto data = std::make_unique<battle::LevelTeamData>(team, *area);
            data->turnHandler = turn[team];
            // The record and the elixir manager are given the same turn object that Check later
            // starts and ends.
            data->turnCardsHandler =
                std::make_unique<battle::PlayerTurnCardsHandler>(*area, *hand[team], *turn[team]);
            data->placedCardsInHand = hand[team];
            data->elixirManager = std::make_unique<battle::LevelElixirManager>(*turn[team]);
            teams[team] = std::move(data);
        }
    }

    // Hands out a reference, so the row's starting value, the price a spell card pays and the
    // values Check records all concern the same component. An absent team makes at() throw.
    framework::ValueComponent& Elixir(Teams team) { return teams.at(team)->ElixirManager().elixir(); }

    using Caster =
        std::pair<battle::AbstractCard*, int>;  // the caster and the index of the spell among its spells

    // A hero of the first team whose further spell (the member) gets the row's numbers.
    template <class THero, class TSpell>
    Caster Hero(TSpell THero::*spell, float manaCost,
                const std::function<void(typename TSpell::Upgrade&)>& fill) {
        // The upgrade is bound by reference and changed before the card is made, so the card is
        // built from data that already holds the row's numbers. The returned index 1 is the
        // further spell; the attack sits at 0.
        auto& hero = MakeHero<THero>({TIER});
        auto& upgrade = (hero.*spell).MutableUpgrades()[0];
        fill(upgrade);
        upgrade.manaCost = manaCost;
        return {MakeHeroCard(hero, Teams::Team_1, 1, area), 1};
    }
    // A spell card of cost 1 dealt to the first team's hand, paid and spent as in a battle.
    template <class TCard, class TSpell>
    Caster Spell(TSpell TCard::*spell, const std::function<void(typename TSpell::Upgrade&)>& fill) {
        auto& data = MakeSpellCardData<TCard>(1);
        fill((data.*spell).MutableUpgrades()[0]);
        // The card is put together here because it needs a way to its team's elixir. The function
        // given to Init returns the very component Check listens to, which is how the payment
        // shows up in the row's elixir text.
        auto* card = engine::GameObject::Create("SpellCard")->AddComponent<battle::SpellCard>();
        card->Init(std::make_shared<progress::SpellCardModel>(data, 1), nullptr,
                   [this](Teams t) { return &Elixir(t); });
        card->SetCurrentTeam(Teams::Team_1);
        // The card has its team and its place in that team's hand before initer gets it. The
        // initer reaches the teams through the constructor's lambdas, so the team data has to be
        // filled by then.
        hand[Teams::Team_1]->Add(card);
        initer.Init(card);
        // The row's spell is the first of the spell card's spells, unlike a hero's further spell
        // at index 1.
        return {card, 0};
    }

    // The caster of the row's spell, with the row's numbers.
    Caster MakeCaster(const Row& row) {
        using H = data::HeroesCardsConfig;
        using S = data::SpellCardsConfig;
        // Both helpers take a position in the row's numbers; turns also cuts the value to an int
        // for the whole-number fields, so a fraction in such a column would be lost.
        const auto n = [&row](std::size_t i) { return row.numbers.at(i); };
        const auto turns = [&row](std::size_t i) { return static_cast<int>(row.numbers.at(i)); };
        const float c = row.manaCost;
        // clang-format off
        switch (row.spell) {
            // Made without Hero, which returns index 1, whereas the attack is at index 0. The row
            // needs no numbers: the damage comes from the caster's stat, so 100 HP become 90.
            case 1: {
                auto& hero = MakeHero<H::Dionl>({TIER});
                hero._attackSpell.MutableUpgrades()[0].manaCost = row.manaCost;
                return {MakeHeroCard(hero, Teams::Team_1, 1, area), 0};
            }
            // The damage of 7 is not taken by the cast itself: the row expects the target at 100
            // HP with a Burn.
            case 2: return Hero(&H::Dionl::_burningBlastSpell, c,
                                [&](auto& u) { u.damage = n(0); u.lifeTimeTurnes = turns(1); });
            // Against the 10 % shield 20 damage becomes 18, so the target is left at 82 HP.
            case 3: return Hero(&H::Regutis::_frostBiteSpellData, c,
                                [&](auto& u) { u.damage = n(0); u.lifeTimeTurnes = turns(1); });
            // The gain follows what was really taken, not the spell's number: 10 asked of a victim
            // with 4 HP raises the caster from 50 to 54. The shield does not reduce it.
            case 4: return Hero(&H::SpiritGrave::_healthSteal, c, [&](auto& u) { u.healthSteal = n(0); });
            // Healing stops at the maximum: 96 HP plus 10 gives 100.
            case 5: return Hero(&H::Vatuoka::_healthRestoreSpell, c, [&](auto& u) { u.healthRestore = n(0); });
            case 6: return Hero(&H::Auloka::_silenceSpellData, c, [&](auto& u) { u.lifeTimeTurnes = turns(0); });
            // The one passive row with a price: the card enters with 20 mana and keeps 19, yet the
            // turn record does not count it as a spell used.
            case 8: return Hero(&H::Grodah::_bladeBackSpell, c, [&](auto& u) { u.percentReturnDamage = n(0); });
            case 9: return Hero(&H::Aldero::_cuirassShieldSpell, c, [&](auto& u) { u.percentResist = n(0); });
            case 12: return Hero(&H::Vulunis::_furyDamageSpell, c, [&](auto& u) { u.additionDamage = n(0); });
            case 13: return Hero(&H::Letusio::_manaRestoreSpell, c, [&](auto& u) { u.manaRestore = turns(0); });
            // The percentage comes first, the amount second. With {25, 10} against 6 mana, 6 are
            // taken, the victim loses 25 % of 6 = 1.5 HP, and the caster goes 10 - 2 + 6 = 14.
            case 16: return Hero(&H::Omurus::_manaStealSpell, c,
                                 [&](auto& u) { u.percentManaStealToDamageEnemy = n(0); u.manaSteal = n(1); });
            case 18: return Hero(&H::Sihetius::_madnessLifeSpell, c, [&](auto& u) { u.healingHP = n(0); });
            case 19: return Hero(&H::Grotaon::_lifeAuraSpell, c, [&](auto& u) { u.healingHP = n(0); });
            case 20: return Hero(&H::Avesy::_manaLeakSpell, c, [&](auto& u) { u.manaLeak = n(0); });
            case 41: return Hero(&H::Tiada::_spellData, c, [&](auto& u) { u.percentResist = n(0); });
            // The chance comes first and the added percentage second; both are 10 in the table, so
            // swapped fields would not show there.
            case 42: return Hero(&H::Daheim::_spellData, c, [&](auto& u) {
                u.percentDropCriticalDamage = n(0);
                u.additionDamagePercent = n(1);
            });
            // The second number is the percent chance of a further point, and the table uses only
            // 0 and 100 to keep the result fixed. From 2 elixir, {1, 100} gives 3, then 4, then 3
            // once the cost of 1 is taken.
            case 38: return Spell(&S::ElixirBottleSpellCard::_elixirRestore, [&](auto& u) {
                u.elixirRestore = turns(0);
                u.percentRestoreAdditionElixir = n(1);
            });
            // Cast by two cards in a row, the bonuses add up: 10 + 1 + 1 = 12, with one buff for
            // each cast.
            case 39: return Spell(&S::BattleCrySpellCard::_damageIncrease,
                                  [&](auto& u) { u.additionDamage = n(0); });
            // The damage stat may go below zero: 10 - 15 = -5.
            case 40: return Spell(&S::FogOfWarSpellCard::_damageDecrease,
                                  [&](auto& u) { u.decreaseDamage = n(0); });
        }
        // clang-format on
        ADD_FAILURE() << "no caster for spell " << row.spell;
        // A null caster makes the ASSERT_NE in Check give up this row; the loop over the rows
        // still goes on.
        return {nullptr, 0};
    }

    // Only makes the card; Check puts heroes on the area. A spell card or an enemy belongs to the
    // second team, an ally to the caster's team.
    battle::AbstractCard* MakeOther(const Row& row) {
        const Teams team = row.other == Other::Ally ? Teams::Team_1 : Teams::Team_2;
        if (row.other == Other::SpellCard)
            return MakeSpellCard(MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(1), team);
        // This hero brings the shield as its own passive spell, so the buff appears when Check
        // adds the card to the area. That is why shielded rows list TakeDamageResist in
        // otherBefore.
        if (row.otherShielded)
            return MakeHeroCard(MakeHero<data::HeroesCardsConfig::Aldero>({TIER}), team, 1, area);
        return MakeHeroCard(MakeHero<data::HeroesCardsConfig::Dionl>({TIER}), team, 1, area);
    }

    // The expected values and the real card both end in this function, so they are compared in the
    // same number format and a failure shows the whole state in one line.
    static std::string Describe(float hp, float mana, float damage, const std::string& buffs, bool killing) {
        return "HP " + engine::NumberText(hp) + ", mana " + engine::NumberText(mana) + ", damage " +
               engine::NumberText(damage) + (buffs.empty() ? "" : ", " + buffs) +
               (killing ? ", killing" : "");
    }
    // The texts for a spell card are written out here and again in the overload for real cards;
    // the two have to stay identical for the comparison to work.
    static std::string Describe(const Card& card, bool hero) {
        if (!hero) return card.killing ? "spell card, killing" : "spell card";
        return Describe(card.hp, card.mana, card.damage, card.buffs, card.killing);
    }
    static std::string Describe(battle::AbstractCard* card) {
        // Asks for the status and not for the HP, since a spell card spent by its cast has to
        // count as dying too.
        const bool killing = card->Status() != battle::CardAliveStates::Alive;
        auto* hero = dynamic_cast<battle::HeroCard*>(card);
        if (!hero) return killing ? "spell card, killing" : "spell card";
        std::string buffs;
        // Keeps the order and the repeats of the handler, so a row also pins how often a buff was
        // added.
        for (const auto& buff : hero->BuffsHandler().Items())
            buffs +=
                (buffs.empty() ? "" : " ") + std::string(engine::Enum<battle::Buffs>::Name(buff->Type()));
        return Describe(hero->HP().Current(), hero->Mana().Current(), hero->DamageStat().Value(), buffs,
                        killing);
    }
    // Writes only HP and mana. Damage and buffs come from the hero's data and from what is on the
    // area, and the "before" comparison confirms them. Spell cards are left as they are.
    static void SetValues(battle::AbstractCard* card, const Card& values) {
        if (auto* hero = dynamic_cast<battle::HeroCard*>(card)) {
            hero->HP().SetCurrent(values.hp);
            hero->Mana().SetCurrent(values.mana);
        }
    }
    // Picks the effects' own lines out of everything logged. Several matches are joined with a
    // bar, so an effect that logs twice fails against a row stating one line.
    std::string EffectLog() const {
        std::string out;
        for (const auto& line : log.Lines())
            if (line.text.find("SpellPrefab") != std::string::npos)
                out += (out.empty() ? "" : " | ") + line.text;
        return out;
    }

    // Builds the row's cards, casts in the first team's turn, checks everything the row states, and clears
    // the table for the next row.
    void Check(const Row& row) {
        SCOPED_TRACE(row.what);
        std::vector<battle::AbstractCard*> casters;
        int spellIndex = 0;
        // For a spell that needs several casts, each cast gets its own card. All of them come from
        // the same case of MakeCaster, so the last index is good for every caster.
        for (int i = 0; i < row.casts; ++i) {
            auto [caster, index] = MakeCaster(row);
            ASSERT_NE(caster, nullptr);
            casters.push_back(caster);
            spellIndex = index;
        }
        battle::AbstractCard* other = MakeOther(row);
        // Null for a spell card. The checks below use it to tell which kind of caster the row has,
        // and only the first caster is looked at.
        auto* heroCaster = dynamic_cast<battle::HeroCard*>(casters[0]);
        battle::SpellModel* model =
            dynamic_cast<battle::ICardWithSpells*>(casters[0])->SpellModels()[spellIndex];
        // A passive spell is cast by its card's entry; against a card that lacks its parts it is used
        // directly.
        const bool byEntry =
            model->Data().ActionType() == data::SpellActions::Passive && row.other != Other::SpellCard;
        // The other card goes on the area first, because the aura rows need the ally to be there
        // already when the caster enters.
        if (dynamic_cast<battle::HeroCard*>(other)) area->Add(other);
        // A hero that casts directly also has to stand on the area. If its spell is passive, as in
        // the rows against a spell card, this entry already arms it, so its buff belongs to the
        // "before" state.
        if (heroCaster && !byEntry) area->Add(heroCaster);
        turn[Teams::Team_1]->StartTurn();
        // Set after the turn has started, so whatever the start of a turn does to elixir, HP or
        // mana cannot shift the values the row states.
        Elixir(Teams::Team_1).SetCurrent(row.elixirBefore);
        for (auto* caster : casters) SetValues(caster, row.casterBefore);
        SetValues(other, row.otherBefore);

        // Confirms the starting point, above all the damage and the buffs that SetValues does not
        // write. A caster that will cast by its entry is not on the area yet and shows no buff of
        // its own.
        for (auto* caster : casters)
            EXPECT_EQ(Describe(caster), Describe(row.casterBefore, heroCaster != nullptr)) << "before";
        EXPECT_EQ(Describe(other), Describe(row.otherBefore, row.other != Other::SpellCard)) << "before";

        // The subscriptions are made after the starting values are set, so only changes from the
        // cast onward are recorded.
        float manaPaid = 0;
        std::string elixir;
        std::vector<engine::ScopedSubscription> subs;
        if (heroCaster)
            subs.emplace_back(heroCaster->Mana().OnDecrease().Subscribe([&](float a) { manaPaid += a; }));
        // Takes down each reported value, including one equal to the last: a bottle at full elixir
        // gives "5 5 4".
        subs.emplace_back(Elixir(Teams::Team_1).OnChangeCurrent().Subscribe([&](float v) {
            elixir += (elixir.empty() ? "" : " ") + engine::NumberText(v);
        }));
        // Passive spells used while the cards were being placed have logged their own lines;
        // without this the shielded rows would show the shield's line next to the caster's.
        log.Clear();
        std::string thrown;
        // The exception is caught so that the row can still compare the cards and the payment as
        // the failed use left them.
        try {
            if (byEntry) {
                // Entering the area is the cast here: no Use is called, and the card's passive
                // spell has to act by itself.
                area->Add(heroCaster);
            } else {
                // Use has to return true even in the rows where the target lacks the needed parts
                // and the effect does nothing. With two casts, the second meets the target as the
                // first left it.
                for (auto* caster : casters)
                    EXPECT_TRUE(
                        dynamic_cast<battle::ICardWithSpells*>(caster)->SpellModels()[spellIndex]->Use(
                            other));
            }
        } catch (const std::exception& e) {
            thrown = e.what();
        }
        // Stops the recording before the extra attack and the clearing up below, so that neither
        // can add to the mana or elixir being compared.
        subs.clear();

        EXPECT_EQ(thrown, row.throws);
        EXPECT_EQ(EffectLog(), row.logLine);
        // Holds for the rows that throw as well: the error leaves through the exception and not
        // through the log.
        EXPECT_EQ(log.CountErrors(), 0);
        for (auto* caster : casters)
            EXPECT_EQ(Describe(caster), Describe(row.casterAfter, heroCaster != nullptr)) << "after";
        EXPECT_EQ(Describe(other), Describe(row.otherAfter, row.other != Other::SpellCard)) << "after";
        EXPECT_FLOAT_EQ(manaPaid, row.manaPaid);
        EXPECT_EQ(elixir, row.elixir);
        const auto& record = teams.at(Teams::Team_1)->TurnCardsHandler();
        // Asked before EndTurn, while the turn of the cast is still running, and for each caster,
        // so both battle cries have to be recorded.
        for (auto* caster : casters)
            EXPECT_EQ(record.IsUsedSpellInTurn(dynamic_cast<battle::ICardWithSpells*>(caster)), row.recorded);
        // Tests the damage stat by its effect and not only by its value: with 12 the attack takes
        // 12 HP, with -5 it takes none and heals nothing.
        if (row.otherAttackDeals >= 0) {
            const Teams opponent = other->CurrentTeam() == Teams::Team_1 ? Teams::Team_2 : Teams::Team_1;
            // The target is a new hero of the opposite side at full HP, so the HP it lacks
            // afterwards is exactly what the attack dealt. It is never added to the area and is
            // destroyed right after.
            auto* fresh = MakeHeroCard(MakeHero<data::HeroesCardsConfig::Dionl>({TIER}), opponent);
            dynamic_cast<battle::HeroCard*>(other)->AttackSpellModel()->Use(fresh);
            EXPECT_FLOAT_EQ(TIER.hp - fresh->HP().Current(), row.otherAttackDeals)
                << "the other card's attack";
            engine::Destroy(fresh->gameObject());
        }

        turn[Teams::Team_1]->EndTurn();
        // Joins the casters so that one loop clears every card of the row. Nothing below may use
        // the list as casters only.
        casters.push_back(other);
        for (auto* card : casters) {
            // Called for spell cards too, although this method never adds them to the area.
            area->Remove(card);
            engine::Destroy(card->gameObject());
        }
        // Runs a frame after the destroy calls, so that whatever they leave for a frame is done
        // before the next row makes its cards.
        world.RunFrame();
    }

    // Declared before initer and so destroyed after it, which keeps the team data alive for as
    // long as initer's lambdas could ask for it.
    std::map<Teams, std::unique_ptr<battle::LevelTeamData>> teams;
    battle::SpellCardLevelIniter initer;
};

// Rows where the effect takes place. An active hero spell costs 2 mana, leaving 18 of 20, and is
// recorded for the turn. A passive spell is not recorded, and its buff is expected on its own
// card, with auras also reaching an ally but not an enemy. Spell cards leave no effect line in the
// log and end up dying. A victim that dies from the health steal is expected to have lost its
// shield buff as well.
TEST_F(SpellEffectsTable, EverySpellsEffect) {
    // clang-format off
    const Row rows[] = {
        {.what = "attack: the caster's damage stat", .spell = 1, .manaCost = 2,
         .casterAfter = {.mana = 18}, .otherAfter = {.hp = 90},
         .manaPaid = 2, .recorded = true, .logLine = "AttackSpellPrefab Use"},
        {.what = "burning blast: a burn, no damage at once", .spell = 2, .numbers = {7, 2}, .manaCost = 2,
         .casterAfter = {.mana = 18}, .otherAfter = {.buffs = "Burn"},
         .manaPaid = 2, .recorded = true, .logLine = "BurningBlastSpellPrefab Use"},
        {.what = "frost bite: its own damage through the shield, then a silence", .spell = 3, .numbers = {20, 1},
         .manaCost = 2, .otherShielded = true,
         .casterAfter = {.mana = 18}, .otherBefore = {.buffs = "TakeDamageResist"},
         .otherAfter = {.hp = 82, .buffs = "TakeDamageResist Silence"},
         .manaPaid = 2, .recorded = true, .logLine = "FrostBiteSpellPrefab Use"},
        {.what = "silence", .spell = 6, .numbers = {1}, .manaCost = 2,
         .casterAfter = {.mana = 18}, .otherAfter = {.buffs = "Silence"},
         .manaPaid = 2, .recorded = true, .logLine = "SilenceSpellPrefab Use"},
        {.what = "health steal 10 on a shielded 4-HP victim: the full 4 are taken, it dies, the caster gains 4",
         .spell = 4, .numbers = {10}, .manaCost = 2, .otherShielded = true,
         .casterBefore = {.hp = 50}, .casterAfter = {.hp = 54, .mana = 18},
         .otherBefore = {.hp = 4, .buffs = "TakeDamageResist"}, .otherAfter = {.hp = 0, .killing = true},
         .manaPaid = 2, .recorded = true, .logLine = "HealthStealSpellPrefab Use"},
        {.what = "mana steal 10 at 25 % against 6 mana", .spell = 16, .numbers = {25, 10}, .manaCost = 2,
         .casterBefore = {.mana = 10}, .casterAfter = {.mana = 14},
         .otherBefore = {.mana = 6}, .otherAfter = {.hp = 98.5f, .mana = 0},
         .manaPaid = 2, .recorded = true, .logLine = "ManaStealToDamageSpellPrefab Use"},
        {.what = "health restore 10 on an ally missing 4", .spell = 5, .numbers = {10}, .manaCost = 2,
         .other = Other::Ally, .casterAfter = {.mana = 18}, .otherBefore = {.hp = 96}, .otherAfter = {.hp = 100},
         .manaPaid = 2, .recorded = true, .logLine = "HealthRestoreSpellPrefab Use"},
        {.what = "mana restore 4 on an ally", .spell = 13, .numbers = {4}, .manaCost = 2, .other = Other::Ally,
         .casterAfter = {.mana = 18}, .otherBefore = {.mana = 3}, .otherAfter = {.mana = 7},
         .manaPaid = 2, .recorded = true, .logLine = "ManaRestoreSpellPrefab Use"},
        {.what = "elixir bottle from 2 without the chance: 3, then its cost", .spell = 38, .numbers = {1, 0},
         .other = Other::Ally, .elixirBefore = 2, .casterAfter = {.killing = true},
         .elixir = "3 2", .recorded = true},
        {.what = "elixir bottle from 2 with the chance: 4, then its cost", .spell = 38, .numbers = {1, 100},
         .other = Other::Ally, .elixirBefore = 2, .casterAfter = {.killing = true},
         .elixir = "3 4 3", .recorded = true},
        {.what = "elixir bottle at full elixir stays at 5, then its cost is taken", .spell = 38, .numbers = {1, 100},
         .other = Other::Ally, .elixirBefore = 5, .casterAfter = {.killing = true},
         .elixir = "5 5 4", .recorded = true},
        {.what = "battle cry twice +1 on damage 10", .spell = 39, .numbers = {1}, .other = Other::Ally, .casts = 2,
         .casterAfter = {.killing = true}, .otherAfter = {.damage = 12, .buffs = "DamageIncrese DamageIncrese"},
         .elixir = "4 3", .recorded = true, .otherAttackDeals = 12},
        {.what = "fog of war below zero: the enemy's attacks then deal 0", .spell = 40, .numbers = {15},
         .casterAfter = {.killing = true}, .otherAfter = {.damage = -5, .buffs = "DamageDecrease"},
         .elixir = "4", .recorded = true, .otherAttackDeals = 0},
        {.what = "blade back arms its card as it enters, paying its cost once", .spell = 8, .numbers = {15},
         .manaCost = 1, .casterAfter = {.mana = 19, .buffs = "BladeBack"}, .manaPaid = 1,
         .logLine = "BladeBackSpellPrefab Use"},
        {.what = "cuirass shield", .spell = 9, .numbers = {10},
         .casterAfter = {.buffs = "TakeDamageResist"}, .logLine = "CuirassShieldSpellPrefab Use"},
        {.what = "madness life", .spell = 18, .numbers = {2},
         .casterAfter = {.buffs = "MadnessLife"}, .logLine = "MadnessLifeSpellPrefab Use"},
        {.what = "mana leak's buff sits on its own card, not on the enemy", .spell = 20, .numbers = {2},
         .casterAfter = {.buffs = "ManaLeak"}, .logLine = "ManaLeakSpellPrefab Use"},
        {.what = "critical damage's buff sits on its card at once", .spell = 42, .numbers = {10, 10},
         .casterAfter = {.buffs = "CriticalDamage"}, .logLine = "CriticalDamageSpellPrefab Use"},
        {.what = "fury damage aura on its card and the ally already there", .spell = 12, .numbers = {1},
         .other = Other::Ally, .casterAfter = {.damage = 11, .buffs = "DamageIncrese"},
         .otherAfter = {.damage = 11, .buffs = "DamageIncrese"}, .logLine = "FuryDamageSpellPrefab Use",
         .otherAttackDeals = 11},
        {.what = "fury damage aura leaves the enemy alone", .spell = 12, .numbers = {1},
         .casterAfter = {.damage = 11, .buffs = "DamageIncrese"}, .logLine = "FuryDamageSpellPrefab Use"},
        {.what = "life aura on its card and the ally already there", .spell = 19, .numbers = {2},
         .other = Other::Ally, .casterAfter = {.buffs = "HealingHP"}, .otherAfter = {.buffs = "HealingHP"},
         .logLine = "LifeAuraSpellPrefab Use"},
        {.what = "shield aura on its card and the ally already there", .spell = 41, .numbers = {1},
         .other = Other::Ally, .casterAfter = {.buffs = "TakeDamageResist"},
         .otherAfter = {.buffs = "TakeDamageResist"}, .logLine = "ShieldAuraSpellPrefab Use"},
    };
    // clang-format on
    for (const Row& row : rows) Check(row);
}

// Rows where the effect must not take place, so the cards may differ from their "before" state
// only by the payment and, for a spell card, by being spent. The passive rows cast a second time,
// directly, after the entry has armed the card: the buff must not be doubled, and the fury aura's
// damage stays at 11 instead of reaching 12.
TEST_F(SpellEffectsTable, FailedUses) {
    // clang-format off
    const Row rows[] = {
        // A target lacking what the effect needs: nothing happens and nothing is logged (the mana steal logs
        // before it checks); an active spell is still paid for and counts for the turn.
        {.what = "attack on a spell card", .spell = 1, .manaCost = 2, .other = Other::SpellCard,
         .casterAfter = {.mana = 18}, .manaPaid = 2, .recorded = true},
        {.what = "burning blast on a spell card", .spell = 2, .numbers = {7, 2}, .manaCost = 2,
         .other = Other::SpellCard, .casterAfter = {.mana = 18}, .manaPaid = 2, .recorded = true},
        {.what = "frost bite on a spell card", .spell = 3, .numbers = {20, 1}, .manaCost = 2,
         .other = Other::SpellCard, .casterAfter = {.mana = 18}, .manaPaid = 2, .recorded = true},
        {.what = "silence on a spell card", .spell = 6, .numbers = {1}, .manaCost = 2, .other = Other::SpellCard,
         .casterAfter = {.mana = 18}, .manaPaid = 2, .recorded = true},
        {.what = "health steal on a spell card", .spell = 4, .numbers = {10}, .manaCost = 2,
         .other = Other::SpellCard, .casterBefore = {.hp = 50}, .casterAfter = {.hp = 50, .mana = 18},
         .manaPaid = 2, .recorded = true},
        {.what = "mana steal on a spell card logs, then does nothing", .spell = 16, .numbers = {25, 10},
         .manaCost = 2, .other = Other::SpellCard, .casterBefore = {.mana = 10}, .casterAfter = {.mana = 8},
         .manaPaid = 2, .recorded = true, .logLine = "ManaStealToDamageSpellPrefab Use"},
        {.what = "health restore on a spell card", .spell = 5, .numbers = {10}, .manaCost = 2,
         .other = Other::SpellCard, .casterBefore = {.hp = 50}, .casterAfter = {.hp = 50, .mana = 18},
         .manaPaid = 2, .recorded = true},
        {.what = "mana restore on a spell card", .spell = 13, .numbers = {4}, .manaCost = 2,
         .other = Other::SpellCard, .casterBefore = {.mana = 10}, .casterAfter = {.mana = 8},
         .manaPaid = 2, .recorded = true},
        {.what = "battle cry on a spell card: still paid for and spent", .spell = 39, .numbers = {1},
         .other = Other::SpellCard, .casterAfter = {.killing = true}, .elixir = "4", .recorded = true},
        {.what = "fog of war on a spell card: still paid for and spent", .spell = 40, .numbers = {15},
         .other = Other::SpellCard, .casterAfter = {.killing = true}, .elixir = "4", .recorded = true},
        {.what = "blade back on a spell card", .spell = 8, .numbers = {15}, .other = Other::SpellCard,
         .casterBefore = {.buffs = "BladeBack"}, .casterAfter = {.buffs = "BladeBack"}},
        {.what = "cuirass shield on a spell card", .spell = 9, .numbers = {10}, .other = Other::SpellCard,
         .casterBefore = {.buffs = "TakeDamageResist"}, .casterAfter = {.buffs = "TakeDamageResist"}},
        {.what = "madness life on a spell card", .spell = 18, .numbers = {2}, .other = Other::SpellCard,
         .casterBefore = {.buffs = "MadnessLife"}, .casterAfter = {.buffs = "MadnessLife"}},
        {.what = "mana leak on a spell card", .spell = 20, .numbers = {2}, .other = Other::SpellCard,
         .casterBefore = {.buffs = "ManaLeak"}, .casterAfter = {.buffs = "ManaLeak"}},
        {.what = "critical damage on a spell card", .spell = 42, .numbers = {10, 10}, .other = Other::SpellCard,
         .casterBefore = {.buffs = "CriticalDamage"}, .casterAfter = {.buffs = "CriticalDamage"}},
        {.what = "fury damage aura on a spell card", .spell = 12, .numbers = {1}, .other = Other::SpellCard,
         .casterBefore = {.damage = 11, .buffs = "DamageIncrese"},
         .casterAfter = {.damage = 11, .buffs = "DamageIncrese"}},
        {.what = "life aura on a spell card", .spell = 19, .numbers = {2}, .other = Other::SpellCard,
         .casterBefore = {.buffs = "HealingHP"}, .casterAfter = {.buffs = "HealingHP"}},
        {.what = "shield aura on a spell card", .spell = 41, .numbers = {1}, .other = Other::SpellCard,
         .casterBefore = {.buffs = "TakeDamageResist"}, .casterAfter = {.buffs = "TakeDamageResist"}},

        // A victim without mana: it loses no HP and the caster gains nothing.
        {.what = "mana steal against 0 mana", .spell = 16, .numbers = {25, 10}, .manaCost = 2,
         .casterBefore = {.mana = 10}, .casterAfter = {.mana = 8}, .otherBefore = {.mana = 0},
         .otherAfter = {.mana = 0}, .manaPaid = 2, .recorded = true,
         .logLine = "ManaStealToDamageSpellPrefab Use"},

        // A negative steal ends the use with its error before anything is taken or given, wherever the
        // victim's values stand; the payment came first, the turn record never hears of the use.
        {.what = "a negative health steal", .spell = 4, .numbers = {-5}, .manaCost = 2,
         .casterBefore = {.hp = 50}, .casterAfter = {.hp = 50, .mana = 18}, .otherBefore = {.hp = 50},
         .otherAfter = {.hp = 50}, .manaPaid = 2, .logLine = "HealthStealSpellPrefab Use",
         .throws = "Hp Steal can not be smaller than zero"},
        {.what = "a negative health steal on a victim at full HP", .spell = 4, .numbers = {-5}, .manaCost = 2,
         .casterBefore = {.hp = 50}, .casterAfter = {.hp = 50, .mana = 18}, .manaPaid = 2,
         .logLine = "HealthStealSpellPrefab Use", .throws = "Hp Steal can not be smaller than zero"},
        {.what = "a negative mana steal", .spell = 16, .numbers = {25, -5}, .manaCost = 2,
         .casterBefore = {.mana = 10}, .casterAfter = {.mana = 8}, .otherBefore = {.hp = 50, .mana = 6},
         .otherAfter = {.hp = 50, .mana = 6}, .manaPaid = 2, .logLine = "ManaStealToDamageSpellPrefab Use",
         .throws = "Mana Steal can not be smaller than zero"},
    };
    // clang-format on
    for (const Row& row : rows) Check(row);
}

}  // namespace
}  // namespace battletest
