#pragma once
// One spell of one card object in battle: its designer data, the upgrade of the card's tier, whether it may
// be used (its card is on the battle area) and the two events of a use. A use raises onUsing (payment and
// sound) and then onUse (the effect first, then everything that follows a use).
//
// The card that owns the model installs a use check (its mana, or its team's elixir for a spell card): a
// use the card cannot pay for is refused and logged, and raises nothing.
#include <functional>

#include "data/configs/SpellsConfig.h"
#include "data/spells/ISpellData.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace battle {

class AbstractCard;

class SpellModel {
public:
    // upgradeIndex is the card's tier - 1; an index beyond the designer's list is an out-of-range error.
    SpellModel(const data::ISpellData& spellData, int upgradeIndex);
    SpellModel(const SpellModel&) = delete;
    SpellModel& operator=(const SpellModel&) = delete;

    // onUsing(card), then onUse(card); false (and nothing raised) when the owner's use check refuses.
    bool Use(AbstractCard* card);
    // Logs "Can not enable while enabled" when enabled already and goes on; raises onEnabled.
    void Enable();
    // Logs "Can not disable while disabled" when not enabled and goes on; no event.
    void Disable();
    // True when the owner's use check lets the spell be used now (always without a check).
    bool CanPay() const { return !_useCheck || _useCheck(false); }
    // The owner's test before a use; it logs the refusal when asked to.
    void SetUseCheck(std::function<bool(bool logRefusal)> check) { _useCheck = std::move(check); }

    bool IsEnabled() const { return _isEnabled; }
    int UpgradeIndex() const { return _upgradeIndex; }
    const data::ISpellData& Data() const { return *_data; }
    const data::AbstractSpellUpgrade& Upgrade() const { return *_upgrade; }
    // The spell's entry in SpellsConfig, looked up on every read; none for an id without one.
    const data::SpellsConfig::Data* VisualizeData() const;

    engine::EventView<AbstractCard*> OnUsing() { return engine::EventView<AbstractCard*>(onUsing); }
    engine::EventView<AbstractCard*> OnUse() { return engine::EventView<AbstractCard*>(onUse); }
    engine::EventView<SpellModel*> OnEnabled() { return engine::EventView<SpellModel*>(onEnabled); }

private:
    engine::Event<AbstractCard*> onUsing;
    engine::Event<AbstractCard*> onUse;
    engine::Event<SpellModel*> onEnabled;
    const data::ISpellData* _data;
    int _upgradeIndex;
    const data::AbstractSpellUpgrade* _upgrade;
    bool _isEnabled = false;
    std::function<bool(bool)> _useCheck;
};

}  // namespace battle
