#pragma once
// The tutorial lessons whose completion the progress keeps: the first battle's basics, then the lobby's
// chest, battle button, card upgrade and battle-deck lessons.
#include "engine/core/Enum.h"

namespace progress {

enum class TutorialsPatterns {
    BattleLevel_LearnBase = 0,
    Lobby_Chest = 100,
    Lobby_ClickBattle = 101,
    Lobby_UpgradeCard = 102,
    Lobby_PlaceCardToBattleDeck = 103,
};
ENGINE_ENUM(TutorialsPatterns, "TutorialsPatterns", BattleLevel_LearnBase, Lobby_Chest, Lobby_ClickBattle,
            Lobby_UpgradeCard, Lobby_PlaceCardToBattleDeck)

}  // namespace progress
