#pragma once
// The one place where a chest is opened: the opening sound, the count in the saved progress, the news of
// which chest kind was opened, and the roll of its rewards. It grants nothing and removes no chest record.
#include <vector>

#include "data/enums/Chests.h"
#include "economy/chests/ChestRewardHandler.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace economy {

class ChestsSystem {
public:
    ChestsSystem() = delete;

    // Raised with the kind of every chest opened, before its rewards are rolled.
    static engine::EventView<data::Chests> OnOpened() { return engine::EventView<data::Chests>(onOpened); }

    // Opens a chest of the kind: plays the opening sound, counts the opening, raises onOpened and returns the
    // rolled rewards (at the saved player level) for the caller to grant. A kind that the data set lacks
    // throws before anything of this happens.
    static std::vector<ChestRewardHandler::Reward> OpenChest(data::Chests chestType);

private:
    static inline engine::Event<data::Chests> onOpened;
};

}  // namespace economy
