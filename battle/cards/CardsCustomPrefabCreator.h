#pragma once
// Chooses the object template of a card by its kind and makes a copy of it under the place-holder: a hero
// card for a hero (a value of Cards), a spell card for a spell card (a value of SpellsCards). The enum type
// decides, not the value.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/containers/EnumValue.h"

namespace battle {

class AbstractCard;

class CardsCustomPrefabCreator {
public:
    // The names of the two registered card templates and the parent of every new card object (none: the
    // objects are made at the scene's root).
    CardsCustomPrefabCreator(std::string heroCard, std::string spellCard, engine::GameObject* placeHolder);

    // A new card object for the kind; a value of any other enum type throws std::invalid_argument
    // "Undefined cardType: " + the value's name. A template without its card throws std::logic_error and
    // leaves nothing behind.
    AbstractCard* Create(const framework::EnumValue& cardType) const;

    const std::string& HeroCardTemplate() const { return _heroCard; }
    const std::string& SpellCardTemplate() const { return _spellCard; }

private:
    const std::string _heroCard;
    const std::string _spellCard;
    const engine::Ref<engine::GameObject> _placeHolder;
};

}  // namespace battle
