#pragma once
// A battle world for the battle's tests: the manual clock at frames of 0.02 s (one fixed step per frame),
// the game's own data sets, a log capture, and card objects made from hero and spell card definitions built
// in code (so a test states the numbers it relies on).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/HeroCard.h"
#include "battle/cards/SpellCard.h"
#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/utils/ValueComponent.h"
#include "progress/models/HeroCardModel.h"
#include "progress/models/SpellCardModel.h"

namespace battletest {

using battle::Teams;

// One tier of a hero: its HP, mana and attack damage, and its further spell's numbers.
struct HeroTier {
    float hp = 100;
    float mana = 10;
    float damage = 10;
};

class BattleFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.02;

    BattleFixture() : world(std::make_unique<engine::ManualClock>(FRAME)) {
        elixir[Teams::Team_1] = std::make_unique<framework::ValueComponent>(0, 5);
        elixir[Teams::Team_2] = std::make_unique<framework::ValueComponent>(0, 5);
    }

    // A hero definition of class THero: one hero upgrade step and one attack upgrade per tier. Its further
    // spell gets one default upgrade per tier; a test sets the numbers it relies on with Upgrades.
    template <class THero>
    THero& MakeHero(const std::vector<HeroTier>& tiers = {{}}) {
        auto hero = std::make_unique<THero>();
        hero->_name = "Hero";
        for (const HeroTier& t : tiers) {
            data::AbstractHeroUpgrade step;
            step._hp = t.hp;
            step._mana = t.mana;
            hero->_upgrades.push_back(step);
            data::AttackSpellUpgrade attack;
            attack.damage = t.damage;
            hero->_attackSpell.MutableUpgrades().push_back(attack);
        }
        for (const data::ISpellData* spell : hero->GetAdditionsSpells()) DefaultUpgrades(spell, tiers.size());
        THero& ref = *hero;
        _definitions.push_back(std::move(hero));
        return ref;
    }

    template <class TSpellCard>
    TSpellCard& MakeSpellCardData(int elixirCost = 1, int tiers = 1) {
        auto card = std::make_unique<TSpellCard>();
        card->_caption = "Spell";
        card->_elixirCost = elixirCost;
        for (int i = 0; i < tiers; ++i) card->_upgrades.emplace_back();
        DefaultUpgrades(&card->SpellData(), static_cast<std::size_t>(tiers));
        TSpellCard& ref = *card;
        _definitions.push_back(std::move(card));
        return ref;
    }

    // A card object of the definition at the tier, of the team, inside a battle (elixir of both teams).
    battle::HeroCard* MakeHeroCard(const data::IHeroCardData& hero, Teams team, int tier = 1,
                                   battle::BaseCardsManager* area = nullptr) {
        auto* go = engine::GameObject::Create("HeroCard");
        auto* card = go->AddComponent<battle::HeroCard>();
        card->Init(std::make_shared<progress::HeroCardModel>(hero, tier), area, ElixirGetter());
        card->SetCurrentTeam(team);
        return card;
    }
    battle::SpellCard* MakeSpellCard(const data::ISpellCardData& spellCard, Teams team, int tier = 1) {
        auto* go = engine::GameObject::Create("SpellCard");
        auto* card = go->AddComponent<battle::SpellCard>();
        card->Init(std::make_shared<progress::SpellCardModel>(spellCard, tier), nullptr, ElixirGetter());
        card->SetCurrentTeam(team);
        return card;
    }

    battle::FuncGetElixir ElixirGetter() {
        return [this](Teams team) { return elixir.count(team) ? elixir[team].get() : nullptr; };
    }

    // Runs frames until `seconds` of game time have passed.
    void RunSeconds(double seconds) { world.RunSeconds(seconds); }

    engine::World world;
    engine::LogCapture log;
    std::map<Teams, std::unique_ptr<framework::ValueComponent>> elixir;

    // Sets the upgrades of a definition's spell: Upgrades(hero._burningBlastSpell, {{...}, {...}}).
    template <class TSpell>
    static void Upgrades(TSpell& spell, std::vector<typename TSpell::Upgrade> upgrades) {
        spell.MutableUpgrades() = std::move(upgrades);
    }

private:
    // The definitions are the fixture's own, so their spells may be filled in.
    template <class TSpell>
    static bool TryDefaultUpgrades(const data::ISpellData* spell, std::size_t tiers) {
        auto* typed = dynamic_cast<const TSpell*>(spell);
        if (typed) const_cast<TSpell*>(typed)->MutableUpgrades().resize(tiers);
        return typed != nullptr;
    }
    template <class... TSpells>
    static void DefaultUpgradesOf(const data::ISpellData* spell, std::size_t tiers) {
        (TryDefaultUpgrades<TSpells>(spell, tiers) || ...);
    }
    static void DefaultUpgrades(const data::ISpellData* spell, std::size_t tiers) {
        DefaultUpgradesOf<data::AttackSpellData, data::BladeBackSpellData, data::BurningBlastSpellData, data::CriticalDamageSpellData, data::CuirassShieldSpellData, data::DamageDecreaseSpellData, data::DamageIncreaseSpellData, data::ElixirRestoreSpellData, data::FrostBiteSpellData, data::FuryDamageSpellData, data::HealthRestoreSpellData, data::HealthStealSpellData, data::LifeAuraSpellData, data::MadnessLifeSpellData, data::ManaLeakSpellData, data::ManaRestoreSpellData, data::ManaStealToDamageSpellData, data::ShieldAuraSpellData, data::SilenceSpellData>(spell, tiers);
    }

    std::vector<std::shared_ptr<void>> _definitions;
};

}  // namespace battletest
