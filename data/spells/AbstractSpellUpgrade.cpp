/*
 * Produces the displayed rows of one spell tier and the weighted value of its mana cost. Each row
 * is made only when a walk asks for it, and Row looks up its caption at that moment.
 */
#include "data/spells/AbstractSpellUpgrade.h"

#include <memory>
#include <optional>

#include "data/GameConstants.h"
#include "framework/localization/Localizer.h"

namespace data {

float AbstractSpellUpgrade::GetManaCostEfficiency() const {
    return manaCost * GameConstants::Coefficients::MANA_COST;
}

framework::Sequence<AbstractSpellUpgrade::Stat> AbstractSpellUpgrade::GetStats() const {
    const AbstractSpellUpgrade* self = this;
    // The sequence keeps a bare pointer, so this upgrade must outlive it and its walks. The state
    // is created inside this lambda, so a second walk starts at the mana cost again.
    return framework::Sequence<Stat>([self] {
        auto rows = std::make_shared<std::vector<Stat>>();
        bool started = false;
        bool ownRowsRead = false;
        std::size_t i = 0;
        return framework::Sequence<Stat>::Next(
            [self, rows, started, ownRowsRead, i]() mutable -> std::optional<Stat> {
                if (!started) {
                    started = true;
                    return Row(SpellStats::ManaCost, "MANA_COST", self->manaCost);
                }
                // The spell's own rows are built at the second step, so a walk that stops after
                // the mana cost never builds them.
                if (!ownRowsRead) {
                    ownRowsRead = true;
                    *rows = self->GetAdditionsStats();
                }
                if (i >= rows->size()) return std::nullopt;
                return (*rows)[i++];
            });
    });
}

AbstractSpellUpgrade::Stat AbstractSpellUpgrade::Row(SpellStats type, const char* key, float value) {
    return Stat{type, framework::Localizer::Localize(key), value};
}

AbstractSpellUpgrade::Stat AbstractSpellUpgrade::Row(SpellStats type, const char* key,
                                                     const std::string& suffix, float value) {
    return Stat{type, framework::Localizer::Localize(key) + suffix, value};
}

}  // namespace data
