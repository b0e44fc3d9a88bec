/*
 * Supplies the starting hero cards, built once on the first call, and the descriptors of both card
 * enums, listed afresh.
 */
#include "data/GameConstants.h"

#include "data/enums/SpellsCards.h"

namespace data {

const std::vector<Cards>& GameConstants::DEFAULT_CARDS() {
    static const std::vector<Cards> cards{Cards::Dionl, Cards::Aldero};
    return cards;
}

std::vector<const engine::EnumType*> GameConstants::CardsData::AllTypes() {
    return {&engine::EnumInfo<Cards>(), &engine::EnumInfo<SpellsCards>()};
}

}  // namespace data
