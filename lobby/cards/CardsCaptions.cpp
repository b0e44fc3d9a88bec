/*
 * Builds the short card text and writes such texts into captions, where a missing caption is
 * skipped without an error.
 */
#include "lobby/cards/CardsCaptions.h"

#include <utility>

namespace lobby {

std::string CardSummary(const progress::AbstractCardModel& card) {
    return card.Data().Caption() + ", tier " + std::to_string(card.Tier());
}

void WriteCaption(const engine::Ref<engine::Text>& caption, std::string text) {
    if (auto* t = caption.TryGet()) t->SetText(std::move(text));
}

}  // namespace lobby
