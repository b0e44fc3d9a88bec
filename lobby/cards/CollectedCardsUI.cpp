/*
 * Writes the collection counter from the saved progress and the two card catalogues.
 */
#include "lobby/cards/CollectedCardsUI.h"

#include <string>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "progress/Progress.h"

namespace lobby {

void CollectedCardsUI::UpdateVisual() {
    const int owned = progress::Progress::Instance()->AllCardsCollected();
    // Hero and spell cards are summed: with 12 heroes, 7 spell cards and 7 cards owned the text is
    // "7/19".
    const int catalogue =
        data::HeroesCardsConfig::Instance().AllCards().Count() + data::SpellCardsConfig::Instance().AllCards().Count();
    _txtCollected->SetText(std::to_string(owned) + "/" + std::to_string(catalogue));
}

}  // namespace lobby
