#pragma once
// The load-time check of a card catalogue's spell numbers: every number of every spell upgrade of every card
// must be 0 or more, a mana steal above 0, and every buff turn limit (lifeTimeTurnes) at least 1. A bad
// number fails the load with a DataSetError naming the card, the spell field, the upgrade and the value, so
// that a designer's typo never reaches a battle (a negative heal would hurt, a limit of 0 would still tick
// once).
#include <string>
#include <type_traits>

#include "data/cards/IBaseCardData.h"
#include "data/configs/DataSetError.h"
#include "data/spells/ISpellData.h"
#include "engine/core/Enum.h"
#include "engine/core/NumberText.h"

namespace data {

class SpellNumbersCheck {
public:
    SpellNumbersCheck() = delete;

    // Walks the catalogue's stored cards and their spells; throws at the first bad number.
    template <class TConfig>
    static void Check(const TConfig& config, const std::string& assetPath) {
        config.VisitFields([&](const char*, const auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_base_of_v<IBaseCardData, F>) CheckCard(field, assetPath);
        });
    }

private:
    template <class TCard>
    static void CheckCard(const TCard& card, const std::string& assetPath) {
        const std::string cardName = engine::Enum<decltype(card.Type())>::Name(card.Type());
        card.VisitFields([&](const char* spellField, const auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_base_of_v<ISpellData, F>) {
                const auto& upgrades = field.Upgrades();
                for (std::size_t i = 0; i < upgrades.size(); ++i)
                    upgrades[i].VisitFields([&](const char* name, const auto& value) {
                        using V = std::remove_cvref_t<decltype(value)>;
                        if constexpr (std::is_arithmetic_v<V>)
                            CheckNumber(assetPath, cardName, spellField, i, name, static_cast<double>(value));
                    });
            }
        });
    }

    static void CheckNumber(const std::string& assetPath, const std::string& cardName, const char* spellField,
                            std::size_t upgradeIndex, const std::string& name, double value) {
        const bool turnLimit = name == "lifeTimeTurnes";
        // The mana-steal's rating divides by its amount, so a steal of nothing is refused as well.
        const bool aboveZero = name == "manaSteal";
        const double least = turnLimit ? 1 : 0;
        if (aboveZero ? value > 0 : value >= least) return;  // NaN fails too
        throw DataSetError(assetPath, cardName + "." + spellField + "._upgrades[" + std::to_string(upgradeIndex) +
                                          "]." + name + " = " + engine::NumberText(value) + ": must be " +
                                          (turnLimit ? "at least 1" : aboveZero ? "above 0" : "0 or more"));
    }
};

}  // namespace data
