#pragma once
// Colours names for rich text: card names, spell names and field names, each in its own colour.
#include <string>

#include "data/cards/IBaseCardData.h"

namespace battle {

class Stylize {
public:
    Stylize() = delete;

    // A hero or spell card's caption in the card-caption colour; any other data's caption plain.
    static std::string CardName(const data::IBaseCardData& cardData);
    static std::string SpellName(const std::string& spellName);
    static std::string Field(const std::string& field);
};

}  // namespace battle
