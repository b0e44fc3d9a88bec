#pragma once
// A free-standing hero card: a hero definition at a tier of its own with nothing saved behind it (the
// computer's decks, reward and shop offer cards, the tutorial opponent). It holds one copy, needs none and
// cannot be upgraded.
#include "data/cards/IHeroCardData.h"
#include "data/cards/IHeroCardUpgradeData.h"
#include "progress/models/AbstractCardModel.h"

namespace progress {

class HeroCardModel : public AbstractCardModel {
public:
    HeroCardModel(const data::IHeroCardData& data, int tier) : _data(&data), _tier(tier), _instanceId(NextInstanceId()) {}

    int InstanceId() const override { return _instanceId; }
    int CurrentQuantity() const override { return 1; }
    int NeedQuantityToUpgrade() const override { return 0; }
    int Tier() const override { return _tier; }
    bool TryUpgrade() override { return false; }
    const data::IBaseCardData& Data() const override { return *_data; }
    const data::IBaseCardUpgradeData& UpgradeData() const override { return HeroCardUpgradeData(); }

    const data::IHeroCardData& HeroData() const { return *_data; }
    const data::IHeroCardUpgradeData& HeroCardUpgradeData() const { return _data->GetUpdradeByIndex(_tier - 1); }

protected:
    void Tier(int tier) override { _tier = tier; }

private:
    const data::IHeroCardData* _data;
    int _tier;
    int _instanceId;
};

}  // namespace progress
