/*
 * Turns card values, definitions and record ids into shared card models. Create picks the card
 * kind from the runtime enum type of the value; the overloads that take an enum value look up its
 * definition in the matching config and pass it on to the overload that builds the model.
 * Free-standing models keep a pointer to the definition, so one passed in directly must outlive
 * its model.
 */
#include "progress/models/CardsModelFactory.h"

#include <stdexcept>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"

namespace progress {

std::shared_ptr<AbstractCardModel> CardsModelFactory::Create(const framework::EnumValue& cardType, int tier) {
    if (cardType.Is<data::Cards>()) return CreateHeroCardModel(cardType.As<data::Cards>(), tier);
    if (cardType.Is<data::SpellsCards>()) return CreateSpellCardModel(cardType.As<data::SpellsCards>(), tier);
    // An empty value has a null type, so its name is read only when a type is set; otherwise the
    // message ends after the colon.
    throw std::invalid_argument("Undefined cardType: " + (cardType.type ? cardType.Name() : std::string()));
}

std::shared_ptr<HeroCardModel> CardsModelFactory::CreateHeroCardModel(data::Cards hero, int tier) {
    return CreateHeroCardModel(data::HeroesCardsConfig::Instance().Get(hero), tier);
}

std::shared_ptr<HeroCardModel> CardsModelFactory::CreateHeroCardModel(const data::IHeroCardData& entry, int tier) {
    return std::make_shared<HeroCardModel>(entry, tier);
}

std::shared_ptr<SpellCardModel> CardsModelFactory::CreateSpellCardModel(data::SpellsCards spellCard, int tier) {
    return CreateSpellCardModel(data::SpellCardsConfig::Instance().Get(spellCard), tier);
}

std::shared_ptr<SpellCardModel> CardsModelFactory::CreateSpellCardModel(const data::ISpellCardData& entry, int tier) {
    return std::make_shared<SpellCardModel>(entry, tier);
}

std::shared_ptr<ProgressHeroCardModel> CardsModelFactory::CreateProgressHeroCard(int id) {
    return std::make_shared<ProgressHeroCardModel>(id);
}

std::shared_ptr<ProgressSpellCardModel> CardsModelFactory::CreateProgressSpellCard(int id) {
    return std::make_shared<ProgressSpellCardModel>(id);
}

}  // namespace progress
