#pragma once
// Runs designer-chosen actions each time the card dragger on the same object ends a drag, whatever
// the card: the actions of _action, in their order.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/objects/AbstractAction.h"

namespace battle {

class CardDragger;

class DoActionOnEndDragCard : public engine::Behaviour {
public:
    // Designer wiring.
    void SetActions(const std::vector<framework::AbstractAction*>& actions);

protected:
    // Finds the dragger on its own object and listens to it.
    void Awake() override;

private:
    void Do();

    std::vector<engine::Ref<framework::AbstractAction>> _action;
    engine::Ref<CardDragger> _cardDragger;
    engine::ScopedSubscription _subscription;
};

}  // namespace battle
