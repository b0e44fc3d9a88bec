#pragma once
// The one place where a chest is opened: the opening sound, the count in the saved progress, the news of
// which chest kind was opened, and the roll of its rewards. It grants nothing and removes no chest record.
#include "data/enums/Chests.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace economy {

class ChestsSystem {
public:
    ChestsSystem() = delete;

    // Raised with the kind of every chest opened, before its rewards are rolled.
    static engine::EventView<data::Chests> OnOpened() { return engine::EventView<data::Chests>(onOpened); }

    // Opens a chest of the kind.
    static void OpenChest(data::Chests chestType);

private:
    static inline engine::Event<data::Chests> onOpened;
};

}  // namespace economy
