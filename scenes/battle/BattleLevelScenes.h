#pragma once
// The two battle scenes, "BattleLevelAI" (the battle against the computer) and "BattleLevelTutorial" (the
// first battle): the battle board on a world-space canvas seen through the main camera (the opponent's hand
// at the top, the two halves of the battle area, the player's hand at the bottom; a card is one world unit
// wide), and the battle screen over it on a screen canvas (elixir bars, the end-turn button, the turn glow,
// warnings, the opening plates, the end visual, the result panel and the no-internet dialog). Also the
// developer scene "BattleLevelTwoAI", where two computer teams play each other on the same board for the
// balance statistics.
#include <vector>

#include "ai/balance/ValuesGetters.h"
#include "framework/utils/NumberRange.h"

namespace scenes {

// The designer values of the balance scene: the deck sizes of team 1, the battles per tier, how often
// the statistics are written, and the tiers walked (a range, or a list).
struct TwoAIDesign {
    int heroCardsCount = 4;
    int spellCardsCount = 2;
    int battlesPerTier = 50;
    int logEvery = 10;
    ai::ValuesGetters tiersGetterType = ai::ValuesGetters::Range;
    // Up to 0 for the top: 1 up to the most tiers a card of the catalogue has.
    framework::NumberRange<int> tiersRange{1, 0};
    std::vector<int> tiersArray;
};

class BattleLevelScenes {
public:
    static constexpr const char* AI = "BattleLevelAI";
    static constexpr const char* TUTORIAL = "BattleLevelTutorial";
    static constexpr const char* TWO_AI = "BattleLevelTwoAI";
    // The templates of the result panel's reward rows.
    static constexpr const char* REWARD_ROW = "Battle/RewardRow";

    // The balance scene's designer values.
    static inline TwoAIDesign twoAIDesign;

    BattleLevelScenes() = delete;
    // Registers the scenes and the templates they use (the card templates too).
    static void Register();
};

}  // namespace scenes
