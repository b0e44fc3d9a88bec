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

}  // namespace data
