#pragma once
// What the battle uses of the subsystems above it (the rating, the chest slots, the scene flow, the
// connection watcher, the cross-promotion overlay, the opponent's deck and the computer player). The battle
// owns these small slots; the higher layers plug their services in at start-up, and until then each answers
// with a harmless stand-in, so a battle runs on its own (tests, tools).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/level/IComputerPlayer.h"
#include "battle/level/IConnectionWatcher.h"
#include "data/cards/IBaseCardData.h"
#include "progress/models/AbstractCardModel.h"

namespace battle {

class BattleServices {
public:
    BattleServices() = delete;

    using CardModels = std::vector<std::shared_ptr<progress::AbstractCardModel>>;
    // The opponent's cards of one card kind, chosen among the available catalogue cards of that kind with
    // regard to the player's cards of that kind. A rule that finds no fitting card logs an error and returns
    // fewer cards.
    using SelectCards =
        std::function<CardModels(const CardModels& opponentCards, const std::vector<const data::IBaseCardData*>& availableCards)>;
    // Makes the computer player of a team; it plays through that team's turn switch while it is kept.
    using MakeComputerPlayer = std::function<std::unique_ptr<IComputerPlayer>(
        data::Teams team, FuncGetLevelTeamData funcGetLevelTeamData, BattleCardsManager& battleCardsManager,
        FuncGetElixir funcGetElixir)>;

    // Stand-ins.
    static std::unique_ptr<IConnectionWatcher> QuietWatcher(int millisecondsToCheck);
    // As many cards as the player brings of the kind, each drawn among the available cards that a team can
    // pay for, at the tier of the player's card it answers (within the drawn card's tiers).
    // The stand-in rating: the saved profile's, while a progress is loaded (0 otherwise).
    static int SavedRating();
    static CardModels RandomAffordableCards(const CardModels& opponentCards,
                                            const std::vector<const data::IBaseCardData*>& availableCards);
    static std::unique_ptr<IComputerPlayer> MakeScriptedSide(data::Teams team, FuncGetLevelTeamData funcGetLevelTeamData,
                                                             BattleCardsManager& battleCardsManager,
                                                             FuncGetElixir funcGetElixir);

    // Whether at least one chest slot of the saved progress is free (the result panel's chest rows).
    static inline std::function<bool()> isExistFreeSlots = [] { return true; };
    // Loads a scene by its name through the preloader (the result panel's OK button).
    static inline std::function<void(const std::string& scene)> loadSceneWithPreloader = [](const std::string&) {};
    // Loads a scene by its name directly.
    static inline std::function<void(const std::string& scene)> loadScene = [](const std::string&) {};
    // The player's current rating, as an integer.
    static inline std::function<int()> currentRating = SavedRating;
    // Makes a connection watcher that probes for the given milliseconds.
    static inline std::function<std::unique_ptr<IConnectionWatcher>(int millisecondsToCheck)> makeConnectionWatcher =
        QuietWatcher;
    // Shows one random cross-promotion overlay.
    static inline std::function<void()> showRandomMediation = [] {};
    // How many player levels above the opponent's level a catalogue card may become obtainable and still be
    // offered to the opponent (the current difficulty's deck rules).
    static inline std::function<int()> maxDeltaLevel = [] { return 0; };
    // The designer-set deck rule of the battle against the computer.
    static inline SelectCards selectCards = RandomAffordableCards;
    // The computer player of the battle against the computer, and the tutorial battle's one.
    static inline MakeComputerPlayer makeComputerPlayer = MakeScriptedSide;
    static inline MakeComputerPlayer makeTutorialComputerPlayer = MakeScriptedSide;

    // Back to the stand-ins (tests).
    static void Reset() {
        isExistFreeSlots = [] { return true; };
        loadSceneWithPreloader = [](const std::string&) {};
        loadScene = [](const std::string&) {};
        currentRating = SavedRating;
        makeConnectionWatcher = QuietWatcher;
        showRandomMediation = [] {};
        maxDeltaLevel = [] { return 0; };
        selectCards = RandomAffordableCards;
        makeComputerPlayer = MakeScriptedSide;
        makeTutorialComputerPlayer = MakeScriptedSide;
    }
};

}  // namespace battle
