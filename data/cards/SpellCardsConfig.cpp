/*
 * Lists the four stored spell card definitions lazily and looks one up by its enum value through
 * that same list, so a definition missing from the list cannot be found either.
 */
#include "data/cards/SpellCardsConfig.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "framework/utils/TextDecorator.h"

namespace data {

framework::Sequence<const ISpellCardData*> SpellCardsConfig::AllCardsTyped() const {
    const SpellCardsConfig* self = this;
    // Each walk gets its own counter starting at 0, so the sequence can be walked again; it keeps
    // a bare pointer to the config and must not outlive it.
    return framework::Sequence<const ISpellCardData*>([self] {
        return framework::Sequence<const ISpellCardData*>::Next(
            [self, i = std::size_t{0}]() mutable -> std::optional<const ISpellCardData*> {
                const std::array<const ISpellCardData*, 4> order{&self->_fogOfWar, &self->_elixirBottle,
                                                                 &self->_battleCry, &self->_fireBall};
                if (i >= order.size()) return std::nullopt;
                return order[i++];
            });
    });
}

const ISpellCardData& SpellCardsConfig::Get(SpellsCards type) const {
    for (const ISpellCardData* card : AllCardsTyped())
        if (card->Type() == type) return *card;
    const engine::Color red(1, 0, 0, 1);
    throw std::invalid_argument(
        "Card type: " + framework::TextDecorator::TagColor(engine::Enum<SpellsCards>::Name(type), red) +
        " not exist in config: " + framework::TextDecorator::TagColor(AssetName(), red));
}

}  // namespace data
