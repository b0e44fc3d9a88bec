#pragma once
// A spell card's upgrade step; its numbers are those of its spell.
#include "data/cards/IBaseCardUpgradeData.h"

namespace data {

class ISpellCardUpgradeData : public IBaseCardUpgradeData {};

}  // namespace data
