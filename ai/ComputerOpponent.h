#pragma once
// The computer opponent plugged into the battle: the battle scene's designer-set player system and deck
// setting, the tutorial's opponent, the rating read by the result panel and the difficulty's deck rule.
// A scene builder hands its settings over with Plug when it builds a battle scene; the battle then asks the
// battle's service slots, which answer from here.
#include <memory>

#include "ai/deck/CardsSelectionSerialize.h"
#include "ai/players/PlayerSystemSerialize.h"

namespace ai {

class ComputerOpponent {
public:
    ComputerOpponent() = delete;

    // The settings of the battle against the computer (kept until the next Plug) and the tutorial's opponent.
    static void Plug(std::shared_ptr<PlayerSystemSerialize> playerSystem,
                     std::shared_ptr<CardsSelectionSerialize> cardsSelection);
    // The difficulty, then the rating, each stopped and run again: from the game's start, so that they hear
    // the end of a battle before the battle scene does.
    static void RunServices();
};

}  // namespace ai
