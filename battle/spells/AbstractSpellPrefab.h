#pragma once
// The base of the spells' effect classes: keeps the caster, the data, the model and the elixir getter, and
// listens to the model (its Use is the first listener of onUse). Each effect class has only Use of its own.
#include "battle/cards/AbstractCard.h"
#include "battle/spells/ISpellPrefab.h"
#include "battle/spells/SpellModel.h"
#include "engine/core/Event.h"

namespace battle {

template <class TSpellData, class TUpgrade = typename TSpellData::Upgrade>
class AbstractSpellPrefab : public ISpellPrefab {
public:
    SpellModel* Model() const override { return _spellModel; }
    void AttachTo(AbstractCard* card) override { _attachedToCard = card; }
    void Init(const data::ISpellData& spellData, SpellModel& spellModel, FuncGetElixir funcGetElixir) override {
        Init(dynamic_cast<const TSpellData&>(spellData), spellModel, std::move(funcGetElixir));
    }
    virtual void Init(const TSpellData& spellData, SpellModel& spellModel, FuncGetElixir funcGetElixir) {
        _spellData = &spellData;
        _spellModel = &spellModel;
        _funcGetElixir = std::move(funcGetElixir);
        _onUse = spellModel.OnUse().Subscribe([this](AbstractCard* target) { Use(target); });
        _onEnabled = spellModel.OnEnabled().Subscribe([this](SpellModel* model) { OnEnabled(model); });
    }
    virtual void OnEnabled(SpellModel*) {}

protected:
    // The upgrade of the model's tier, read afresh on every use.
    const TUpgrade& Upgrade() const { return _spellData->GetUpdradeByIndex(_spellModel->UpgradeIndex()); }
    // The caster when it still lives; none for a spell card's spell.
    AbstractCard* Caster() const { return _attachedToCard.TryGet(); }

    engine::Ref<AbstractCard> _attachedToCard;
    const TSpellData* _spellData = nullptr;
    SpellModel* _spellModel = nullptr;
    FuncGetElixir _funcGetElixir;

private:
    engine::ScopedSubscription _onUse;
    engine::ScopedSubscription _onEnabled;
};

}  // namespace battle
