#pragma once
// A free-standing spell card: a spell card definition at a tier of its own with nothing saved behind it.
// It holds one copy, needs none and cannot be upgraded.
#include "data/cards/ISpellCardData.h"
#include "data/cards/ISpellCardUpgradeData.h"
#include "progress/models/AbstractCardModel.h"

namespace progress {

class SpellCardModel : public AbstractCardModel {
public:
    SpellCardModel(const data::ISpellCardData& data, int tier) : _data(&data), _tier(tier), _instanceId(NextInstanceId()) {}

    int InstanceId() const override { return _instanceId; }
    int CurrentQuantity() const override { return 1; }
    int NeedQuantityToUpgrade() const override { return 0; }
    int Tier() const override { return _tier; }
    bool TryUpgrade() override { return false; }
    const data::IBaseCardData& Data() const override { return *_data; }
    const data::IBaseCardUpgradeData& UpgradeData() const override { return SpellCardUpgradeData(); }

    const data::ISpellCardData& SpellCardData() const { return *_data; }
    const data::ISpellCardUpgradeData& SpellCardUpgradeData() const { return _data->GetUpdradeByIndex(_tier - 1); }

protected:
    void Tier(int tier) override { _tier = tier; }

private:
    const data::ISpellCardData* _data;
    int _tier;
    int _instanceId;
};

}  // namespace progress
