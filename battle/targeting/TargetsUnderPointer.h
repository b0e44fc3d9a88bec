#pragma once
// The cards a spell dragged by the finger can reach: of the spell's target kinds in their order (Self the
// caster, Allied the caster's other team mates on the battle area, Enemy the opponent's cards there), those
// lying closer than a radius to the finger, measured in x and y on the battle canvas in world units.
#include <vector>

#include "battle/cards/AbstractCard.h"
#include "data/spells/SpellEnums.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
}

namespace battle {

class TargetsUnderPointer {
public:
    TargetsUnderPointer() = delete;

    // The finger's position (TouchHandler::CurrentCursorPos) on the canvas; none without a canvas.
    static engine::Vector3 PointerOnCanvas(const engine::Canvas* canvas);
    // The candidates in kind order whose distance in x and y from the point is strictly below the radius.
    static std::vector<AbstractCard*> Find(const std::vector<data::SpellTargets>& targetsTypes, AbstractCard* caster,
                                           const std::vector<AbstractCard*>& cards, engine::Vector3 point,
                                           float radius);
};

}  // namespace battle
