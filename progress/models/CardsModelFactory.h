#pragma once
// Makes card models: free-standing models of a card value or definition at a tier, and models over the
// player's saved card records by record id.
#include <memory>

#include "data/cards/IBaseCardData.h"
#include "data/cards/IHeroCardData.h"
#include "data/cards/ISpellCardData.h"
#include "data/enums/Cards.h"
#include "data/enums/SpellsCards.h"
#include "framework/containers/EnumValue.h"
#include "progress/models/AbstractCardModel.h"
#include "progress/models/HeroCardModel.h"
#include "progress/models/ProgressCardModel.h"
#include "progress/models/SpellCardModel.h"

namespace progress {

class CardsModelFactory {
public:
    CardsModelFactory() = delete;

    // A hero model for a Cards value, a spell card model for a SpellsCards value; any other value (or none)
    // fails with "Undefined cardType: <value name>".
    static std::shared_ptr<AbstractCardModel> Create(const framework::EnumValue& cardType, int tier);
    static std::shared_ptr<HeroCardModel> CreateHeroCardModel(data::Cards hero, int tier);
    static std::shared_ptr<HeroCardModel> CreateHeroCardModel(const data::IHeroCardData& entry, int tier);
    static std::shared_ptr<SpellCardModel> CreateSpellCardModel(data::SpellsCards spellCard, int tier);
    static std::shared_ptr<SpellCardModel> CreateSpellCardModel(const data::ISpellCardData& entry, int tier);
    // The model over the saved record with the id; a missing record fails with
    // "Undefined card in progress by Id <id>".
    static std::shared_ptr<ProgressHeroCardModel> CreateProgressHeroCard(int id);
    static std::shared_ptr<ProgressSpellCardModel> CreateProgressSpellCard(int id);
};

}  // namespace progress
