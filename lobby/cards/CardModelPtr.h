#pragma once
// How the card screens hold a card: a shared card model, as the decks, the battle and the rewards hold them.
#include <memory>

#include "progress/models/AbstractCardModel.h"

namespace lobby {

using CardModelPtr = std::shared_ptr<progress::AbstractCardModel>;

}  // namespace lobby
