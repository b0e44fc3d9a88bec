#pragma once
// Runs designer-chosen actions each time the card dragger on the same object begins or ends a drag (as the
// subclass picks), whatever the card: the actions of _action, in their order.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/objects/AbstractAction.h"

namespace battle {

class AbstractCard;
class CardDragger;

class DoActionOnDragCard : public engine::Behaviour {
public:
    // Designer wiring.
    void SetActions(const std::vector<framework::AbstractAction*>& actions);

protected:
    // Finds the dragger on its own object and listens to its event.
    void Awake() override;
    // The dragger's event that runs the actions.
    virtual engine::EventView<AbstractCard*> DragEvent(CardDragger& dragger) const = 0;

private:
    void Do();

    std::vector<engine::Ref<framework::AbstractAction>> _action;
    engine::Ref<CardDragger> _cardDragger;
    engine::ScopedSubscription _subscription;
};

}  // namespace battle
