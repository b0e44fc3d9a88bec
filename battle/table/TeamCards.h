#pragma once
// One team's slot on the battle area: the place-holder its cards sit under and the touch area where the
// player drops cards.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/input/ElementTouchHandler.h"

namespace battle {

class TeamCards : public engine::Behaviour {
public:
    // The local scale of a card on the battle area.
    static constexpr engine::Vector3 SCALE{0.9f, 0.9f, 1};

    // That side's drop zone; none when not wired.
    framework::ElementTouchHandler* ElementTouchHandler() const { return _elementTouchHandler.TryGet(); }
    // The transform the side's battle cards lie under; none when not wired.
    engine::Transform* PlaceHolder() const { return _placeHolder.TryGet(); }

    // Designer wiring.
    void SetElementTouchHandler(framework::ElementTouchHandler* handler) { _elementTouchHandler = handler; }
    void SetPlaceHolder(engine::Transform* placeHolder) { _placeHolder = placeHolder; }

private:
    engine::Ref<framework::ElementTouchHandler> _elementTouchHandler;
    engine::Ref<engine::Transform> _placeHolder;
};

}  // namespace battle
