/*
 * Answers the questions about a spell card and its upgrade step from stored fields.
 * AbstractSpellCard is a template over the step class, whose objects it keeps in a vector and
 * hands out by index. CardType and AllSpells are built on Type() and SpellData(), which this class
 * calls but does not define, so a concrete card has to supply them.
 */
#pragma once
// The base of the 4 spell card definitions and their upgrade step; a spell card's own numbers are those of
// its one spell, which each spell card class holds.
#include <cstddef>
#include <string>
#include <vector>

#include "data/cards/ISpellCardData.h"
#include "data/enums/GameResources.h"
#include "engine/core/Record.h"
#include "framework/containers/EnumElementPair.h"

namespace data {

class AbstractSpellCardUpgrade : public ISpellCardUpgradeData {
public:
    // The pair is told its enum type at run time, since its template argument names only the type
    // of the amount.
    AbstractSpellCardUpgrade() : _priceUpgrade(framework::EnumTypesOf<GameResources>()) {}

    int NeedCardsToUpgrade() const override { return _needCardsToUpgrade; }
    const framework::EnumElementPair<int>& PriceUpgrade() const override { return _priceUpgrade; }
    AbstractSpellCardUpgrade ShallowClone() const { return *this; }

    int _needCardsToUpgrade = 0;
    framework::EnumElementPair<int> _priceUpgrade;  // a GameResources value and the amount
    ENGINE_FIELDS(_needCardsToUpgrade, _priceUpgrade)
};

template <class TUpgrade>
class AbstractSpellCard : public ISpellCardData {
public:
    using Upgrade = TUpgrade;

    framework::EnumValue CardType() const override { return framework::EnumValue::Of(Type()); }
    data::Rarity Rarity() const override { return _rarity; }
    const std::string& Caption() const override { return _caption; }
    int ElixirCost() const override { return _elixirCost; }
    const std::string& Ico() const override { return _ico; }
    int MinPlayerLevelToDrop() const override { return _minPlayerLevelToDrop; }
    // The index counts from 0 and is checked by at(): with 3 steps, 3 throws std::out_of_range,
    // and so does -1, which the cast turns into a huge unsigned value.
    const TUpgrade& GetUpdradeByIndex(int index) const override {
        return _upgrades.at(static_cast<std::size_t>(index));
    }
    int GetUpdradesCount() const override { return static_cast<int>(_upgrades.size()); }
    // The done flag belongs to one walk, so a second walk yields the spell again. The sequence
    // keeps the card's address and must not outlive it.
    framework::Sequence<const ISpellData*> AllSpells() const override {
        const AbstractSpellCard* self = this;
        return framework::Sequence<const ISpellData*>([self] {
            return framework::Sequence<const ISpellData*>::Next(
                [self, done = false]() mutable -> std::optional<const ISpellData*> {
                    if (done) return std::nullopt;
                    done = true;
                    return &self->SpellData();
                });
        });
    }

    data::Rarity _rarity = data::Rarity::Common;
    std::string _caption;
    std::string _ico;  // sprite path
    int _elixirCost = 1;
    int _minPlayerLevelToDrop = 1;
    std::vector<TUpgrade> _upgrades;
    ENGINE_FIELDS(_rarity, _caption, _ico, _elixirCost, _minPlayerLevelToDrop, _upgrades)
};

}  // namespace data
