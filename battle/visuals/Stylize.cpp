/*
 * Wraps names in colour tags through TextDecorator, taking the colours from the game constants.
 * The functions keep no state and return new strings.
 */
#include "battle/visuals/Stylize.h"

#include "data/GameConstants.h"
#include "engine/core/CachedCast.h"
#include "data/cards/IHeroCardData.h"
#include "data/cards/ISpellCardData.h"
#include "framework/utils/TextDecorator.h"

namespace battle {

std::string Stylize::CardName(const data::IBaseCardData& cardData) {
    // The kind of card is found by casting to the two interfaces; matching either one is enough to
    // get the colour.
    const bool isCard = engine::CachedCast<const data::IHeroCardData*>(&cardData) != nullptr ||
                        engine::CachedCast<const data::ISpellCardData*>(&cardData) != nullptr;
    return isCard ? framework::TextDecorator::TagColor(cardData.Caption(), data::GameConstants::Colors::heroCardCaption)
                  : cardData.Caption();
}

std::string Stylize::SpellName(const std::string& spellName) {
    return framework::TextDecorator::TagColor(spellName, data::GameConstants::Colors::spellCaption);
}

std::string Stylize::Field(const std::string& field) {
    return framework::TextDecorator::TagColor(field, data::GameConstants::Colors::field);
}

}  // namespace battle
