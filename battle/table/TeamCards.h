#pragma once
// One team's slot on the battle area: the place-holder its cards sit under and the touch area where the
// player drops cards.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/input/ElementTouchHandler.h"

namespace battle {

struct TeamCards {
    // The local scale of a card on the battle area.
    static constexpr float SCALE = 1.0f;

    engine::Ref<engine::GameObject> placeHolder;
    engine::Ref<framework::ElementTouchHandler> touchHandler;

    bool operator==(const TeamCards& o) const { return placeHolder == o.placeHolder && touchHandler == o.touchHandler; }
};

}  // namespace battle
