#pragma once
// The short texts the card screens write into their captions until their full looks are drawn: a card as
// "Grodah, tier 2", and the write itself, which a screen built without a caption skips.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "progress/models/AbstractCardModel.h"

namespace lobby {

// The card's caption and tier: "Grodah, tier 2".
std::string CardSummary(const progress::AbstractCardModel& card);
// Writes the text when a caption is set.
void WriteCaption(const engine::Ref<engine::Text>& caption, std::string text);

}  // namespace lobby
