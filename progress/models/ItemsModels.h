#pragma once
// The saved card lists as card models: lazily, in list order, a new model per record on every walk.
#include <memory>

#include "framework/utils/Sequence.h"
#include "progress/models/ProgressCardModel.h"

namespace progress {

framework::Sequence<std::shared_ptr<ProgressHeroCardModel>> ItemsModels(CardsIdentifiedItems& cards);
framework::Sequence<std::shared_ptr<ProgressSpellCardModel>> ItemsModels(SpellsCardsIdentifiedItems& spellsCards);

}  // namespace progress
