#pragma once
// The two battle scenes, "BattleLevelAI" (the battle against the computer) and "BattleLevelTutorial" (the
// first battle): the battle board on a world-space canvas seen through the main camera (the opponent's hand
// at the top, the two halves of the battle area, the player's hand at the bottom; a card is one world unit
// wide), and the battle screen over it on a screen canvas (elixir bars, the end-turn button, the turn glow,
// warnings, the opening plates, the end visual, the result panel and the no-internet dialog).
namespace scenes {

class BattleLevelScenes {
public:
    static constexpr const char* AI = "BattleLevelAI";
    static constexpr const char* TUTORIAL = "BattleLevelTutorial";
    // The templates of the result panel's reward rows.
    static constexpr const char* REWARD_ROW = "Battle/RewardRow";

    BattleLevelScenes() = delete;
    // Registers both scenes and the templates they use (the card templates too).
    static void Register();
};

}  // namespace scenes
