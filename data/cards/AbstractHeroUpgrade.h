#pragma once
// A hero card's upgrade step: its maximum HP and mana at the tier, and the cost of the next tier.
#include "data/GameConstants.h"
#include "data/cards/IHeroCardUpgradeData.h"
#include "data/cards/TestUpgrades.h"
#include "data/enums/GameResources.h"
#include "engine/core/Record.h"
#include "framework/containers/EnumElementPair.h"

namespace data {

class AbstractHeroUpgrade : public IHeroCardUpgradeData {
public:
    AbstractHeroUpgrade() : _priceUpgrade(framework::EnumTypesOf<GameResources>()) {}

    float HP() const override { return _hp; }
    float Mana() const override { return _mana; }
    float GetEfficiencyBaseStats() const override {
        return _hp * GameConstants::Coefficients::HEALTH + _mana * GameConstants::Coefficients::MANA;
    }
    int NeedCardsToUpgrade() const override { return _needCardsToUpgrade; }
    const framework::EnumElementPair<int>& PriceUpgrade() const override { return _priceUpgrade; }
    AbstractHeroUpgrade ShallowClone() const { return *this; }
    // HP and mana grow with the tier.
    template <class V>
    void VisitUpgradeValues(V&& v) const {
        v("_hp", _hp, ValueUpgradeTypeAttribute::Types::Increase);
        v("_mana", _mana, ValueUpgradeTypeAttribute::Types::Increase);
    }

    float _hp = 0;
    float _mana = 0;
    int _needCardsToUpgrade = 0;
    framework::EnumElementPair<int> _priceUpgrade;  // a GameResources value and the amount
    ENGINE_FIELDS(_hp, _mana, _needCardsToUpgrade, _priceUpgrade)
};

}  // namespace data
