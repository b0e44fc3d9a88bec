/*
 * Looks up saved records by scanning the lists. The returned pointers lead into the sections
 * themselves, so changes through them reach the next save.
 */
#include "progress/Progress.h"

namespace progress {

std::vector<Card*> Progress::GetUnPlacedCardsToBattleDeck() {
    std::vector<Card*> out;
    for (auto& card : cards.Items())
        if (!battleDeck.IsExist(card.Id())) out.push_back(&card);
    return out;
}

Progress::IconUser* Progress::GetIconUserById(int id) {
    for (auto& icon : iconUsers)
        if (icon.id == id) return &icon;
    return nullptr;
}

Progress::Season* Progress::GetById(int id) {
    for (auto& season : seasons)
        if (season.id == id) return &season;
    return nullptr;
}

int Player::CardsCollected() const {
    // This may create and load the progress; none, possible after quitting began, counts as 0.
    auto* progress = Progress::Instance();
    return progress ? static_cast<int>(progress->cards.Items().size()) : 0;
}

}  // namespace progress
