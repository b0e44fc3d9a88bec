#pragma once
// One tier's numbers of a spell, stored in the card catalogue inside the spell's upgrade list: the mana cost
// every spell has, and the spell's own fields in its upgrade class. GetStats gives the rows the spell views
// show: the mana cost first, then the spell's own rows, each caption looked up in the text table when the
// rows are walked.
#include <string>
#include <vector>

#include "data/spells/SpellEnums.h"
#include "engine/core/Record.h"
#include "framework/utils/Sequence.h"

namespace data {

class AbstractSpellUpgrade {
public:
    // One displayed number: its kind, its caption (already localised) and its value.
    struct Stat {
        SpellStats type = SpellStats::ManaCost;
        std::string caption;
        float value = 0;
    };

    static constexpr float LABEL_WIDTH = 120;
    static constexpr float FIELD_WIDTH = 60;

    virtual ~AbstractSpellUpgrade() = default;

    // The spell's own rows (after the mana cost row), captions localised now.
    virtual std::vector<Stat> GetAdditionsStats() const = 0;
    // manaCost x MANA_COST.
    virtual float GetManaCostEfficiency() const;
    // The spell's power number, which the computer player's ratings and the balance sheet use.
    virtual float GetPowerEfficiency() const = 0;

    // Lazily: (ManaCost, "MANA_COST", manaCost), then GetAdditionsStats(); read anew on every walk.
    framework::Sequence<Stat> GetStats() const;

    float manaCost = 0;
    ENGINE_FIELDS(manaCost)

protected:
    AbstractSpellUpgrade() = default;
    AbstractSpellUpgrade(const AbstractSpellUpgrade&) = default;
    AbstractSpellUpgrade& operator=(const AbstractSpellUpgrade&) = default;
    // A row whose caption is the text of key.
    static Stat Row(SpellStats type, const char* key, float value);
    // A row whose caption is the text of key followed by suffix.
    static Stat Row(SpellStats type, const char* key, const std::string& suffix, float value);
};

}  // namespace data
