/*
 * Lists the hero fields of the catalogue in a fixed order and looks a hero up by walking that list
 * until Type() matches.
 */
#include "data/cards/HeroesCardsConfig.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace data {

framework::Sequence<const IHeroCardData*> HeroesCardsConfig::AllCardsTyped() const {
    // The sequence keeps the catalogue's address and must not outlive it.
    const HeroesCardsConfig* self = this;
    return framework::Sequence<const IHeroCardData*>([self] {
        return framework::Sequence<const IHeroCardData*>::Next(
            [self, i = std::size_t{0}]() mutable -> std::optional<const IHeroCardData*> {
                // The size must equal the number of pointers listed: surplus places would be null,
                // and Get dereferences the elements it walks over.
                const std::array<const IHeroCardData*, 15> order{
                    &self->daheim,   &self->tiada,   &self->aldero,  &self->dionl,   &self->grodah,
                    &self->vatuoka,  &self->omurus,  &self->grotaon, &self->avesy,   &self->auloka,
                    &self->sihetius, &self->vulunis, &self->letusio, &self->regutis, &self->spiritGrave};
                if (i >= order.size()) return std::nullopt;
                return order[i++];
            });
    });
}

const IHeroCardData& HeroesCardsConfig::Get(Cards type) const {
    for (const IHeroCardData* card : AllCardsTyped())
        if (card->Type() == type) return *card;
    throw std::invalid_argument("Not Finded type: " + engine::Enum<Cards>::Name(type));
}

}  // namespace data
