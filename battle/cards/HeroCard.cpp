/*
 * Builds a fighting card and runs its spells, damage and death. Init takes the numbers from the
 * model's tier and passes each spell through AddSpell, which ties the mana check and the payment
 * to the spell's model, so using the model is enough to charge the card. Damage goes through the
 * buffs into HP, and HP running out calls Kill.
 */
#include "battle/cards/HeroCard.h"

#include <algorithm>

#include "battle/buffs/SilenceDeBuff.h"
#include "engine/core/CachedCast.h"
#include "battle/spells/SpellFactory.h"
#include "framework/utils/CustomDebug.h"

namespace battle {

HeroCard::HeroCard() : _damageStat(std::make_unique<Stat>(0)) { _killingDuration = KILLING_DURATION; }

HeroCard::~HeroCard() = default;

std::span<SpellModel* const> HeroCard::SpellModels() const { return _spellModelsList; }

void HeroCard::Init(std::shared_ptr<progress::AbstractCardModel> cardModel, BaseCardsManager* battleCardsManager,
                    FuncGetElixir funcGetElixir) {
    _data = &dynamic_cast<const data::IHeroCardData&>(cardModel->Data());
    _upgradeData = &dynamic_cast<const data::IHeroCardUpgradeData&>(cardModel->UpgradeData());
    // Tiers count from 1 and upgrades from 0, so tier 3 reads index 2. Read here because cardModel
    // is moved from just below.
    const int upgradeIndex = cardModel->Tier() - 1;
    AbstractCard::Init(std::move(cardModel), battleCardsManager, std::move(funcGetElixir));

    // Replaces the stat object made by the constructor, so it has to come before onIniting: a view
    // bound to the old one would be left with a dead object.
    _damageStat = std::make_unique<Stat>(_data->AttackSpell().GetUpdradeByIndex(upgradeIndex).damage);
    _aursHandler.Init(battleCardsManager);
    onIniting.Invoke(this);
    _subscriptions.emplace_back(_hp.OnCurrentIsOver().Subscribe([this] { Kill(); }));
    _hp.SetMax(_upgradeData->HP());
    _hp.SetCurrent(_upgradeData->HP());
    _mana.SetMax(_upgradeData->Mana());
    _mana.SetCurrent(_upgradeData->Mana());
    // The new stat computed itself before anybody could listen; this run raises onUpdate for the
    // views bound in onIniting.
    _damageStat->UpdateStat();

    auto attack = std::make_unique<SpellModel>(_data->AttackSpell(), upgradeIndex);
    _attackSpellModel = attack.get();
    AddSpell(std::move(attack));
    for (const data::ISpellData* spell : _data->GetAdditionsSpells())
        AddSpell(std::make_unique<SpellModel>(*spell, upgradeIndex));
    SetInited();
}

void HeroCard::AddSpell(std::unique_ptr<SpellModel> spellModel) {
    // Taken before the pointer moves into _spellModels. The model itself stays put on the heap, so
    // the lambdas below may keep this reference while the vector grows.
    SpellModel& model = *spellModel;
    auto prefab = SpellFactory::Create(model, _funcGetElixir);
    prefab->AttachTo(this);
    _spellPrefabs.push_back(std::move(prefab));
    model.SetUseCheck([this, &model](bool logRefusal) { return CanPay(model, logRefusal); });
    _subscriptions.emplace_back(model.OnUsing().Subscribe([this, &model](AbstractCard*) { PayMana(model); }));
    _spellModels.push_back(std::move(spellModel));
    _spellModelsList.push_back(&model);
    onAddedSpell.Invoke(&model.Data(), &model);
}

bool HeroCard::CanPay(const SpellModel& model, bool logRefusal) const {
    if (_mana.Current() >= model.Upgrade().manaCost) return true;
    if (logRefusal) framework::CustomDebug::LogError("Mana cost > current mana");
    return false;
}

// The use check has already refused a use the mana cannot pay for.
void HeroCard::PayMana(const SpellModel& model) { _mana.Decrease(model.Upgrade().manaCost); }

void HeroCard::TakeDamage(AbstractCard* attackerCard, float damage) {
    if (damage < 0) framework::CustomDebug::LogError("Damage must be bigger than 0");
    // The floor at 0 keeps a buff from turning a hit into a negative decrease: -3 after the buffs
    // takes 0 HP.
    _hp.Decrease(std::max(_buffsHandler.TakeDamage(attackerCard, damage), 0.f));
}

void HeroCard::TakeDamage(AbstractBuff* attackerBuff, float damage) {
    if (damage < 0) framework::CustomDebug::LogError("Damage must be bigger than 0");
    _hp.Decrease(std::max(_buffsHandler.TakeDamage(attackerBuff, damage), 0.f));
}

bool HeroCard::IsSilenced() const {
    return std::any_of(_buffsHandler.Items().begin(), _buffsHandler.Items().end(),
                       [](const auto& b) { return engine::CachedCast<const SilenceDeBuff*>(b.get()) != nullptr; });
}

void HeroCard::Kill() {
    if (Status() != CardAliveStates::Alive) return;
    // Auras go before buffs because they cover this card too, and take their buffs back while its
    // handler still holds them.
    _aursHandler.RemoveAll();
    _buffsHandler.RemoveAll();
    AbstractCard::Kill();
}

void HeroCard::OnDestroy() {
    _aursHandler.RemoveAll();
    AbstractCard::OnDestroy();
}

}  // namespace battle
