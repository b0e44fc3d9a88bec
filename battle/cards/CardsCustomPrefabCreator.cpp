/*
 * Turns a card kind into a new card object. Create tests which enum type the value belongs to and
 * pairs a template name with a card class; Make copies the template and looks for that class on
 * the copy.
 */
#include "battle/cards/CardsCustomPrefabCreator.h"

#include <stdexcept>
#include <utility>

#include "battle/cards/HeroCard.h"
#include "battle/cards/SpellCard.h"
#include "data/enums/Cards.h"
#include "data/enums/SpellsCards.h"
#include "engine/core/World.h"

namespace battle {

namespace {

template <class TCard>
AbstractCard* Make(const std::string& templateName, engine::GameObject* placeHolder) {
    engine::GameObject* object = engine::Instantiate(templateName, placeHolder);
    if (auto* card = object->GetComponent<TCard>()) return card;
    // The copy already exists in the scene by now, so it is destroyed before the throw; otherwise
    // an object without a card would stay behind.
    engine::Destroy(object);
    throw std::logic_error("The card template '" + templateName + "' has no card of its kind");
}

}  // namespace

CardsCustomPrefabCreator::CardsCustomPrefabCreator(std::string heroCard, std::string spellCard,
                                                   engine::GameObject* placeHolder)
    : _heroCard(std::move(heroCard)), _spellCard(std::move(spellCard)), _placeHolder(placeHolder) {}

AbstractCard* CardsCustomPrefabCreator::Create(const framework::EnumValue& cardType) const {
    if (cardType.Is<data::Cards>()) return Make<HeroCard>(_heroCard, _placeHolder.TryGet());
    if (cardType.Is<data::SpellsCards>()) return Make<SpellCard>(_spellCard, _placeHolder.TryGet());
    throw std::invalid_argument("Undefined cardType: " + cardType.Name());
}

}  // namespace battle
