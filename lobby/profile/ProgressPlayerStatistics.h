#pragma once
// The battle counters of a saved progress's player, read through the progress at every use, so that they
// follow a load or a reset of it. Reading them once the progress object is gone is a checked error.
#include "engine/core/Ref.h"
#include "progress/Progress.h"
#include "progress/sections/PlayerStatistics.h"

namespace lobby {

class ProgressPlayerStatistics : public progress::IPlayerStatistics {
public:
    explicit ProgressPlayerStatistics(progress::Progress& progress) : _progress(&progress) {}

    const progress::ILevelStatistics& DefaultBattleLevel() const override {
        return _progress->player.statistics.DefaultBattleLevel();
    }

private:
    engine::Ref<progress::Progress> _progress;
};

}  // namespace lobby
