#pragma once
// The look of a slot without a chest. It waits for a chest to be put into its slot and then locks.
#include "lobby/chests/AbstractState.h"

namespace lobby::SlotsBoxUnlocking {

class EmptySlotState : public AbstractState {
public:
    // A busy slot goes on to the locked look at once; an empty one listens for an inserted chest.
    void Run() override;
};

}  // namespace lobby::SlotsBoxUnlocking
