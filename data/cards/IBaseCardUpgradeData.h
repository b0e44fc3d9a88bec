#pragma once
// One upgrade step of a card definition: the cost of going from its tier to the next, copies of the card
// and a price (a GameResources value and an amount).
#include "framework/containers/EnumElementPair.h"

namespace data {

class IBaseCardUpgradeData {
public:
    virtual ~IBaseCardUpgradeData() = default;
    virtual int NeedCardsToUpgrade() const = 0;
    virtual const framework::EnumElementPair<int>& PriceUpgrade() const = 0;
};

// A hero's upgrade step, with the card's maximum HP and mana at that tier.
class IHeroCardUpgradeData : public IBaseCardUpgradeData {
public:
    virtual float HP() const = 0;
    virtual float Mana() const = 0;
    // HP x HEALTH + Mana x MANA: the hero's own worth at the tier, for the balance sheet.
    virtual float GetEfficiencyBaseStats() const = 0;
};

// A spell card's upgrade step; its numbers are those of its spell.
class ISpellCardUpgradeData : public IBaseCardUpgradeData {};

}  // namespace data
