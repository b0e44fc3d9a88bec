// Spells: the order of a use's listeners, enabling and disabling a model, the spell's look, the binding of
// an effect to its own data, the attack, burning blast, frost bite and silence effects from cast to expiry,
// targets that lack what an effect needs, and the displayed rows of the four spells.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/spells/SpellFactory.h"
#include "engine/core/Event.h"
#include "engine/core/NumberText.h"
#include "framework/localization/Localizer.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {
namespace {

using Transcript = std::vector<std::string>;

// A spell whose id has no entry in the spells data set.
class UnlistedSpellData : public data::AbstractSpellData<data::AttackSpellUpgrade> {
public:
    // Model 7 must stay out of the spells data set, because VisualizeDataIsTheSpellsEntryOrNone
    // relies on the lookup for this id finding nothing.
    int Id() const override { return 7; }
    data::SpellActions ActionType() const override { return data::SpellActions::ActiveToTarget; }
    const std::vector<data::SpellTargets>& TargetsTypes() const override {
        // The override returns a reference, so the list is a function-local static that outlives
        // the call.
        static const std::vector<data::SpellTargets> t{data::SpellTargets::Enemy};
        return t;
    }
    const std::vector<data::SpellResultEffects>& ResultEffects() const override {
        static const std::vector<data::SpellResultEffects> e{data::SpellResultEffects::DamageEnemy};
        return e;
    }
};

// Builds casters for team 1 and targets for team 2 with known numbers. Each helper edits the first
// upgrade (index 0) of the spell under test before making the card, so expected values don't
// depend on that spell's stock balance data.
class Spells : public BattleFixture {
public:
    // Heroes made here start with 10 mana, so one cast leaves 8. That 8 and the text "mana paid 2"
    // are written out literally in the tests and must change along with this value.
    static constexpr float MANA_COST = 2;

    // Only the mana cost is set on the spell. The 10 damage it deals comes from the hero's own
    // stats, not from the upgrade.
    battle::HeroCard* Attacker() {
        auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{100, 10, 10}});
        hero._attackSpell.MutableUpgrades()[0].manaCost = MANA_COST;
        return MakeHeroCard(hero, Teams::Team_1);
    }
    // The hero also keeps its attack at index 0, so the burning blast is reached at index 1 of
    // SpellModels(). The same holds for FrostBiter and Silencer.
    battle::HeroCard* Burner(float damage, int lifeTimeTurnes) {
        auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{100, 10, 10}});
        auto& u = hero._burningBlastSpell.MutableUpgrades()[0];
        u.damage = damage;
        u.lifeTimeTurnes = lifeTimeTurnes;
        u.manaCost = MANA_COST;
        return MakeHeroCard(hero, Teams::Team_1);
    }
    battle::HeroCard* FrostBiter(float damage, int lifeTimeTurnes) {
        auto& hero = MakeHero<data::HeroesCardsConfig::Regutis>({{100, 10, 10}});
        auto& u = hero._frostBiteSpellData.MutableUpgrades()[0];
        u.damage = damage;
        u.lifeTimeTurnes = lifeTimeTurnes;
        u.manaCost = MANA_COST;
        return MakeHeroCard(hero, Teams::Team_1);
    }
    battle::HeroCard* Silencer(int lifeTimeTurnes) {
        auto& hero = MakeHero<data::HeroesCardsConfig::Auloka>({{100, 10, 10}});
        auto& u = hero._silenceSpellData.MutableUpgrades()[0];
        u.lifeTimeTurnes = lifeTimeTurnes;
        u.manaCost = MANA_COST;
        return MakeHeroCard(hero, Teams::Team_1);
    }
    // The one caster that is not a hero: it has no mana, and its burning blast sits at index 0.
    // Team 1's elixir is reset to 5 on every call, so repeated use within a test starts from the
    // same amount.
    battle::SpellCard* FireBall(float damage, int lifeTimeTurnes) {
        auto& card = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(1);
        auto& u = card._burningBlast.MutableUpgrades()[0];
        u.damage = damage;
        u.lifeTimeTurnes = lifeTimeTurnes;
        elixir[Teams::Team_1]->SetCurrent(5);
        return MakeSpellCard(card, Teams::Team_1);
    }
    battle::HeroCard* Target() { return MakeHeroCard(MakeHero<data::HeroesCardsConfig::Dionl>(), Teams::Team_2); }

    // Keeps only the text of each line, in log order, so a whole log can be compared with a
    // Transcript. Severity is dropped; use the log's error queries for that.
    Transcript LogLines() const {
        Transcript out;
        for (const auto& line : log.Lines()) out.push_back(line.text);
        return out;
    }
    // Types are listed in the order the handler holds the buffs, so comparisons against this
    // result are sensitive to order.
    static std::vector<battle::Buffs> BuffTypes(battle::HeroCard* card) {
        std::vector<battle::Buffs> out;
        for (const auto& b : card->BuffsHandler().Items()) out.push_back(b->Type());
        return out;
    }
};

TEST_F(Spells, UseRaisesOnUsingThenOnUseInSubscriptionOrder) {
    auto* caster = Attacker();
    auto* target = Target();
    auto* attack = caster->AttackSpellModel();
    // Declared before the subscriptions, whose lambdas hold it by reference, so it is destroyed
    // after them.
    Transcript transcript;
    engine::ScopedSubscription pay = caster->Mana().OnDecrease().Subscribe(
        [&](float a) { transcript.push_back("mana paid " + engine::NumberText(a)); });
    engine::ScopedSubscription hit = target->HP().OnDecrease().Subscribe(
        [&](float a) { transcript.push_back("effect: damage " + engine::NumberText(a)); });
    engine::ScopedSubscription sound =
        attack->OnUsing().Subscribe([&](battle::AbstractCard*) { transcript.push_back("sound"); });
    // The effect was attached to OnUse when the card was made, so this listener comes after it and
    // must see the damage already dealt.
    engine::ScopedSubscription later = attack->OnUse().Subscribe([&](battle::AbstractCard* t) {
        transcript.push_back(t == target ? "later listener" : "later listener, another target");
    });

    EXPECT_TRUE(attack->Use(target));
    // Payment comes first, then OnUsing, then OnUse. The sound therefore precedes the damage even
    // though its listener was added after the damage one.
    EXPECT_EQ(transcript, (Transcript{"mana paid 2", "sound", "effect: damage 10", "later listener"}));
}

TEST_F(Spells, EnableAndDisable) {
    auto* attack = Attacker()->AttackSpellModel();
    int enabled = 0;
    engine::ScopedSubscription sub = attack->OnEnabled().Subscribe([&](battle::SpellModel* m) {
        EXPECT_EQ(m, attack);
        ++enabled;
    });
    EXPECT_FALSE(attack->IsEnabled()) << "made disabled";
    attack->Enable();
    EXPECT_EQ(log.CountErrors(), 0);
    // Enabling twice logs an error but is not refused: the model stays enabled and OnEnabled is
    // raised a second time, which is why the count reaches 2.
    attack->Enable();
    EXPECT_TRUE(attack->IsEnabled());
    EXPECT_EQ(enabled, 2) << "raised again";
    EXPECT_TRUE(log.ContainsError("Can not enable while enabled"));
    EXPECT_EQ(log.CountErrors(), 1);

    // Drops the error from the double enable so the counts below cover disabling alone.
    log.Clear();
    attack->Disable();
    EXPECT_FALSE(attack->IsEnabled());
    EXPECT_EQ(log.CountErrors(), 0);
    attack->Disable();
    EXPECT_FALSE(attack->IsEnabled());
    EXPECT_TRUE(log.ContainsError("Can not disable while disabled"));
    EXPECT_EQ(enabled, 2) << "disabling raises nothing";
}

TEST_F(Spells, VisualizeDataIsTheSpellsEntryOrNone) {
    auto* attack = Attacker()->AttackSpellModel();
    ASSERT_NE(attack->VisualizeData(), nullptr);
    EXPECT_EQ(attack->VisualizeData()->id, data::AttackSpellData::ID);

    UnlistedSpellData unlisted;
    // The model is made for upgrade index 0, so the data needs at least one entry.
    unlisted.MutableUpgrades().emplace_back();
    battle::SpellModel model(unlisted, 0);
    EXPECT_EQ(model.VisualizeData(), nullptr);
}

TEST_F(Spells, AnEffectGivenAnotherSpellsDataIsACastError) {
    data::AttackSpellData attack;
    attack.MutableUpgrades().emplace_back();
    data::BurningBlastSpellData burn;
    burn.MutableUpgrades().emplace_back();
    battle::SpellModel model(burn, 0);
    auto effect = battle::SpellFactory::CreatePrefab(attack);
    // The effect was created for attack data, and Init casts the data it receives to that type by
    // reference. A mismatch therefore throws instead of yielding a null pointer.
    EXPECT_THROW(effect->Init(burn, model, {}), std::bad_cast);
}

TEST_F(Spells, TheFourEffectsFromCastToExpiry) {
    using battle::Buffs;
    // State of the target at one moment: right after the cast, or after one of the two following
    // turn starts.
    struct After {
        float hp;
        bool silenced;
        std::vector<Buffs> buffs;
    };
    struct Case {
        const char* what;
        // A factory rather than a card, so each case gets its own caster inside the loop, when its
        // turn comes.
        std::function<battle::AbstractCard*(Spells&)> caster;
        int spell;  // index in the caster's spells
        const char* logLine;
        // Read only for hero casters; the 0 in the fire ball row is never compared.
        float casterMana;  // after the cast
        After cast, turn1, turn2;
    };
    // Burning blast with damage 7 for 2 turns goes 100, 93, 86, and the buff is gone once the
    // second tick lands. Silence for 2 turns still holds after the first turn start and ends at
    // the second. Frost bite deals its 20 at once and its one-turn silence ends at the first turn
    // start.
    const Case cases[] = {
        {"attack by the damage stat", [](Spells& t) { return t.Attacker(); }, 0, "AttackSpellPrefab Use", 8,
         {90, false, {}}, {90, false, {}}, {90, false, {}}},
        {"burning blast: nothing at once, then a burn at the next two turn starts",
         [](Spells& t) { return t.Burner(7, 2); }, 1, "BurningBlastSpellPrefab Use", 8,
         {100, false, {Buffs::Burn}}, {93, false, {Buffs::Burn}}, {86, false, {}}},
        {"frost bite: its own damage, then a silence", [](Spells& t) { return t.FrostBiter(20, 1); }, 1,
         "FrostBiteSpellPrefab Use", 8, {80, true, {Buffs::Silence}}, {80, false, {}}, {80, false, {}}},
        {"silence for two turn starts", [](Spells& t) { return t.Silencer(2); }, 1, "SilenceSpellPrefab Use", 8,
         {100, true, {Buffs::Silence}}, {100, true, {Buffs::Silence}}, {100, false, {}}},
        {"a fire ball: burning blast with no caster", [](Spells& t) { return t.FireBall(5, 1); }, 0,
         "BurningBlastSpellPrefab Use", 0, {100, false, {Buffs::Burn}}, {95, false, {}}, {95, false, {}}},
    };
    for (const Case& c : cases) {
        battle::AbstractCard* caster = c.caster(*this);
        auto* target = Target();
        // Null for the fire ball, which skips the mana, health and buff checks on the caster.
        auto* hero = dynamic_cast<battle::HeroCard*>(caster);
        // Discards anything logged while the cards were made, since the cast must leave exactly
        // one line.
        log.Clear();

        ASSERT_TRUE(dynamic_cast<battle::ICardWithSpells*>(caster)->SpellModels()[c.spell]->Use(target)) << c.what;
        EXPECT_EQ(LogLines(), Transcript{c.logLine}) << c.what;
        if (hero) {
            EXPECT_FLOAT_EQ(hero->Mana().Current(), c.casterMana) << c.what;
            EXPECT_FLOAT_EQ(hero->HP().Current(), 100) << c.what;
            EXPECT_TRUE(hero->BuffsHandler().Items().empty()) << c.what << ": the caster holds nothing";
        }
        const After* steps[] = {&c.cast, &c.turn1, &c.turn2};
        for (int i = 0; i < 3; ++i) {
            // Step 0 checks the state left by the cast itself. Only the target's buffs are
            // advanced, so no other turn logic takes part.
            if (i > 0) target->BuffsHandler().NextTurn();
            const std::string what = std::string(c.what) + (i == 0 ? ", cast" : ", turn start " + std::to_string(i));
            EXPECT_FLOAT_EQ(target->HP().Current(), steps[i]->hp) << what;
            EXPECT_EQ(target->IsSilenced(), steps[i]->silenced) << what;
            EXPECT_EQ(BuffTypes(target), steps[i]->buffs) << what;
        }
    }
}

TEST_F(Spells, ATargetLackingWhatTheEffectNeedsGetsNothingAndNothingIsLogged) {
    const std::function<battle::AbstractCard*(Spells&)> casters[] = {
        [](Spells& t) { return t.Attacker(); }, [](Spells& t) { return t.Burner(7, 2); },
        [](Spells& t) { return t.FrostBiter(20, 1); }, [](Spells& t) { return t.Silencer(1); }};
    // Runs parallel to casters: the attack is at index 0, the other three spells at index 1.
    const int spells[] = {0, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        auto* caster = dynamic_cast<battle::HeroCard*>(casters[i](*this));
        // Use still returns true and the mana is still spent (10 - 2 = 8); the effect alone does
        // nothing. The target is also on the caster's own team, which does not stop the use.
        auto* target = FireBall(5, 1);  // a spell card: no HP, no buffs
        log.Clear();
        EXPECT_TRUE(caster->SpellModels()[spells[i]]->Use(target));
        EXPECT_EQ(LogLines(), Transcript{}) << "spell " << i;
        EXPECT_FLOAT_EQ(caster->Mana().Current(), 10 - MANA_COST) << "spell " << i << ": still paid";
        EXPECT_EQ(target->Status(), battle::CardAliveStates::Alive);
    }
}

TEST_F(Spells, DisplayedRowsStartWithTheManaCost) {
    using S = data::SpellStats;
    struct Row {
        S type;
        const char* key;
        float value;
    };
    // Values differ within each upgrade, so a row that reads the wrong field fails. Burning blast,
    // for example, must give 2, 6, 3 in that order.
    data::AttackSpellUpgrade attack;
    attack.manaCost = 1;
    attack.damage = 12;
    data::BurningBlastSpellUpgrade burn;
    burn.manaCost = 2;
    burn.damage = 6;
    burn.lifeTimeTurnes = 3;
    data::FrostBiteSpellUpgrade frost;
    frost.manaCost = 3;
    frost.damage = 15;
    frost.lifeTimeTurnes = 1;
    data::SilenceSpellUpgrade silence;
    silence.manaCost = 4;
    silence.lifeTimeTurnes = 2;
    struct Case {
        const data::AbstractSpellUpgrade* upgrade;
        std::vector<Row> rows;
    };
    // Silence has no damage and must show two rows, not a damage row of zero.
    const Case cases[] = {
        {&attack, {{S::ManaCost, "MANA_COST", 1}, {S::Damage, "DAMAGE", 12}}},
        {&burn, {{S::ManaCost, "MANA_COST", 2}, {S::Damage, "DAMAGE", 6}, {S::LifeTime, "ACTION_TIME", 3}}},
        {&frost, {{S::ManaCost, "MANA_COST", 3}, {S::Damage, "DAMAGE", 15}, {S::LifeTime, "ACTION_TIME", 1}}},
        {&silence, {{S::ManaCost, "MANA_COST", 4}, {S::LifeTime, "ACTION_TIME", 2}}},
    };
    for (const Case& c : cases) {
        const auto rows = c.upgrade->GetStats().ToVector();
        // Stops the test on a size mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].type, c.rows[i].type) << c.rows[i].key;
            // The expected caption goes through the same localizer, so the check does not depend
            // on the wording of the translation.
            EXPECT_EQ(rows[i].caption, framework::Localizer::Localize(c.rows[i].key));
            EXPECT_FLOAT_EQ(rows[i].value, c.rows[i].value) << c.rows[i].key;
        }
    }
}

}  // namespace
}  // namespace battletest
