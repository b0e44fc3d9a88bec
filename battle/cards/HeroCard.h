#pragma once
// A hero card object: the fighting numbers (HP, mana, the damage stat), its spells (the attack first), its
// buffs and auras, and damage intake through the buffs. It enters play with full HP and mana; its HP
// reaching 0 kills it. A spell it cannot pay for in mana is refused (logged "Mana cost > current mana");
// otherwise every use pays the spell's mana cost.
#include <memory>
#include <vector>

#include "battle/auras/AursHandler.h"
#include "battle/buffs/BuffsHandler.h"
#include "battle/cards/AbstractCard.h"
#include "battle/spells/ISpellPrefab.h"
#include "battle/spells/SpellModel.h"
#include "data/cards/IHeroCardData.h"
#include "data/cards/IHeroCardUpgradeData.h"
#include "framework/utils/ValueComponent.h"

namespace battle {

class HeroCard : public AbstractCard,
                 public virtual IContaintsBuffsHandler,
                 public virtual ICardWithSpells,
                 public IContaintsDamageStat,
                 public IContaintsAttackSpell,
                 public IContaintsHPComponent,
                 public IContaintsManaComponent,
                 public ICardDamageble,
                 public virtual IContaintsAursHandler {
public:
    static constexpr float KILLING_DURATION = 0.7f;

    HeroCard();
    ~HeroCard() override;

    // Raised with the card during Init, after the base initialisation and before the card takes its numbers
    // and spells: its on-card views bind to it here, so that they hear all of these.
    engine::EventView<HeroCard*> OnIniting() { return engine::EventView<HeroCard*>(onIniting); }
    // Raised with the spell's data and model each time the card gets a spell.
    engine::EventView<const data::ISpellData*, SpellModel*> OnAddedSpell() {
        return engine::EventView<const data::ISpellData*, SpellModel*>(onAddedSpell);
    }

    battle::BuffsHandler& BuffsHandler() override { return _buffsHandler; }
    int GetInstanceID() const override { return engine::Object::GetInstanceID(); }
    std::span<SpellModel* const> SpellModels() const override;
    Stat& DamageStat() override { return *_damageStat; }
    SpellModel* AttackSpellModel() const override { return _attackSpellModel; }
    framework::ValueComponent& HP() override { return _hp; }
    const framework::ValueComponent& HP() const override { return _hp; }
    framework::ValueComponent& Mana() override { return _mana; }
    const framework::ValueComponent& Mana() const override { return _mana; }
    void TakeDamage(AbstractCard* attackerCard, float damage) override;
    void TakeDamage(AbstractBuff* attackerBuff, float damage) override;
    battle::AursHandler& AursHandler() override { return _aursHandler; }
    // While any silence sits in its buffs.
    bool IsSilenced() const override;

    void Init(std::shared_ptr<progress::AbstractCardModel> cardModel, BaseCardsManager* battleCardsManager,
              FuncGetElixir funcGetElixir) override;
    // Takes its auras away (each takes its buffs back from the cards it covers), then its own buffs (each
    // stopped), then the base kill; a card already dying is left alone.
    void Kill() override;
    // A card that goes without a kill (its scene torn down, a tool removing it) takes its auras with it: each
    // takes its buffs back from the allies it covers, as at the start of a kill.
    void OnDestroy() override;
    // Gives the card one more spell: its effect object (attached to this card), the mana payment, the list.
    void AddSpell(std::unique_ptr<SpellModel> spellModel);

    const data::IHeroCardData* HeroData() const { return _data; }

private:
    bool CanPay(const SpellModel& model, bool logRefusal) const;
    void PayMana(const SpellModel& model);

    engine::Event<HeroCard*> onIniting;
    engine::Event<const data::ISpellData*, SpellModel*> onAddedSpell;

    const data::IHeroCardData* _data = nullptr;
    const data::IHeroCardUpgradeData* _upgradeData = nullptr;
    std::unique_ptr<Stat> _damageStat;
    framework::ValueComponent _hp{0};
    framework::ValueComponent _mana{0};
    battle::BuffsHandler _buffsHandler;
    battle::AursHandler _aursHandler;
    SpellModel* _attackSpellModel = nullptr;
    std::vector<std::unique_ptr<SpellModel>> _spellModels;
    std::vector<SpellModel*> _spellModelsList;  // the same spells, as SpellModels hands them out
    // After the models: the effects let go of their models first.
    std::vector<std::unique_ptr<ISpellPrefab>> _spellPrefabs;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace battle
