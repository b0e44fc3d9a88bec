#pragma once
// Whole battles between two computer teams on the battle core alone: no scene, drawing, interface, sound,
// opening presentation or turn timer. Cards are bare card objects without visuals and leave the table the
// moment they die. Each team is played by its strategy through the fast turn driver, so a whole turn costs
// a few frames. A battle ends with a winner, or with a draw once 100 turns have ended; a turn that runs past
// the step cap, or any error logged, ends it as an error instead of holding the run. The global random
// generator is seeded with the battle's seed before the sides are made, so a seed replays its battle.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/models/AbstractAIModel.h"
#include "battle/level/IComputerPlayer.h"
#include "data/enums/Teams.h"
#include "progress/models/AbstractCardModel.h"

namespace ai {

class BattleRunner {
public:
    using CardModel = std::shared_ptr<progress::AbstractCardModel>;
    using ModelMaker = std::function<std::shared_ptr<AbstractAIModel>(
        data::Teams team, battle::FuncGetLevelTeamData funcGetLevelTeamData,
        battle::BattleCardsManager& battleCardsManager, battle::FuncGetElixir funcGetElixir)>;

    // One team: its deck, in hand order, and the maker of its strategy.
    struct Side {
        std::vector<CardModel> deck;
        ModelMaker makeModel;
    };
    struct Sides {
        Side team1;
        Side team2;
    };
    // Makes both sides; called after the seed is set, so its draws belong to the battle.
    using SidesMaker = std::function<Sides()>;

    enum class End { Won, Draw, Error };

    // The turn driver of both teams: the fast one (a whole turn in one frame, the runner's own), or the
    // game's own, whose every wait takes its game time on the runner's clock.
    enum class Driver { Fast, Timed };
    // How long a card takes to die: every card at once (the runner's own rule), or the balance scene's rule
    // (a card on the area at once, a card in the hand in its own time).
    enum class Deaths { AtOnce, AreaAtOnce };
    // Whether the outcome keeps the battle's moves: a caller that only counts wins goes without them (the
    // moves cost a string for every card placed and spell cast).
    enum class Moves { Kept, Skipped };
    struct Options {
        Driver driver = Driver::Fast;
        Deaths deaths = Deaths::AtOnce;
        Moves moves = Moves::Kept;
    };

    struct Outcome {
        End end = End::Error;
        data::Teams winner = data::Teams::Undefined;  // the team that won; Undefined for a draw or an error
        int endedTurns = 0;
        std::map<data::Teams, int> cardsLeft;            // living cards of each team (hand and table) at the end
        int winnerCardsAtDecision = 0;                   // the winner's living cards when the battle was decided
        std::vector<std::string> decks[2];               // "Name tier" of each team's deck, in hand order
        std::vector<std::string> moves;                  // every card placed and every spell cast, in order, up
                                                         // to the blow that left a team without a living card
                                                         // (none when the options skip them)
        std::vector<std::string> errors;                 // the errors logged, or why the battle was cut short
    };

    static constexpr int TURN_CAP = 100;
    // Steps one strategy turn may take; a sound turn takes a few dozen.
    static constexpr long STEP_CAP = 20000;
    // Frames one turn may take (the fast driver needs three; the timed one a frame per wait at the least).
    static constexpr int FRAMES_PER_TURN_CAP = 50;
    static constexpr int TIMED_FRAMES_PER_TURN_CAP = 5000;
    static constexpr double FRAME = 0.02;

    // Plays one battle from the seed to its end.
    static Outcome Run(std::uint32_t seed, const SidesMaker& makeSides);
    static Outcome Run(std::uint32_t seed, const SidesMaker& makeSides, Options options);
    // Plays one battle of the given sides (the random generator as it stands).
    static Outcome Run(Sides sides);
    static Outcome Run(Sides sides, Options options);

    // The strategy of the Hard kind.
    static ModelMaker Hard();
    // The difficulty's strategy, as the game makes it for that difficulty.
    static ModelMaker ByComplexity(float complexity);
};

}  // namespace ai
