/*
 * Counts the wins and losses of one kind of battle and derives the number played and the win
 * percentage from them on each call, so only the two counters are saved. Screens can read the
 * figures through the two abstract classes, while results are added on Level itself, which raises
 * its event after the counter has changed.
 */
#pragma once
// The player's battle counters, saved inside the player section.
#include "engine/core/Record.h"
#include "progress/RecordEvent.h"

namespace progress {

class ILevelStatistics {
public:
    virtual ~ILevelStatistics() = default;
    virtual int Played() const = 0;
    virtual float PercentWins() const = 0;

protected:
    // Protected, so that assigning through two interface references, which would copy no counters,
    // does not compile. The default constructor is spelled out because declaring a copy
    // constructor removes the implicit one.
    ILevelStatistics() = default;
    ILevelStatistics(const ILevelStatistics&) = default;
    ILevelStatistics& operator=(const ILevelStatistics&) = default;
};

class IPlayerStatistics {
public:
    virtual ~IPlayerStatistics() = default;
    virtual const ILevelStatistics& DefaultBattleLevel() const = 0;

protected:
    IPlayerStatistics() = default;
    IPlayerStatistics(const IPlayerStatistics&) = default;
    IPlayerStatistics& operator=(const IPlayerStatistics&) = default;
};

class PlayerStatistics : public IPlayerStatistics {
public:
    // The counters of one kind of battle.
    class Level : public ILevelStatistics {
    public:
        int wins = 0;
        int looses = 0;

        int Played() const override { return wins + looses; }
        // wins / played x 100; 0 before the first battle.
        float PercentWins() const override {
            // The casts come before the division: 3 wins of 4 give 75, where whole numbers would
            // give 0.
            return Played() == 0 ? 0.0f : static_cast<float>(wins) / static_cast<float>(Played()) * 100.0f;
        }
        void AddWins() {
            ++wins;
            onAddedWins.Raise(*this);
        }
        void AddLooses() {
            ++looses;
            onAddedLooses.Raise(*this);
        }
        engine::EventView<Level&> OnAddedWins() { return onAddedWins.View(); }
        engine::EventView<Level&> OnAddedLooses() { return onAddedLooses.View(); }

        ENGINE_FIELDS(wins, looses)

    private:
        RecordEvent<Level&> onAddedWins;
        RecordEvent<Level&> onAddedLooses;
    };

    Level defaultBattleLevel;  // the ordinary battle against the computer

    const ILevelStatistics& DefaultBattleLevel() const override { return defaultBattleLevel; }

    ENGINE_FIELDS(defaultBattleLevel)
};

}  // namespace progress
