#pragma once
// A card definition of the catalogue, as most code sees hero and spell cards alike: its enum value, rarity,
// caption, icon, elixir cost, the lowest player level at which it drops, and one upgrade step per tier
// (tier t reads the step at index t - 1; the highest tier is the number of steps).
#include <string>
#include <vector>

#include "data/cards/IBaseCardUpgradeData.h"
#include "data/enums/Rarity.h"
#include "framework/containers/EnumValue.h"

namespace data {

class IBaseCardData {
public:
    virtual ~IBaseCardData() = default;
    // The card's own enum value: a Cards or a SpellsCards value.
    virtual framework::EnumValue CardType() const = 0;
    virtual data::Rarity Rarity() const = 0;
    virtual const std::string& Caption() const = 0;
    virtual int ElixirCost() const = 0;
    virtual const std::string& Ico() const = 0;  // sprite path
    virtual int MinPlayerLevelToDrop() const = 0;
    // The step at index; an index outside the list is an out-of-range error.
    virtual const IBaseCardUpgradeData& GetUpdradeByIndex(int index) const = 0;
    virtual int GetUpdradesCount() const = 0;
    std::vector<const IBaseCardUpgradeData*> GetUpdrades() const {
        std::vector<const IBaseCardUpgradeData*> out;
        for (int i = 0; i < GetUpdradesCount(); ++i) out.push_back(&GetUpdradeByIndex(i));
        return out;
    }
};

}  // namespace data
