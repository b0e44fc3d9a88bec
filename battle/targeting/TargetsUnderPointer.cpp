/*
 * Finds a spell's targets in two steps: TeamsHelper picks the candidates by kind, then a distance
 * test around the given point drops the far ones. The order of the candidates is kept, so callers
 * may take the first.
 */
#include "battle/targeting/TargetsUnderPointer.h"

#include "battle/team/TeamsHelper.h"
#include "engine/ui/Canvas.h"
#include "framework/input/TouchHandler.h"
#include "framework/utils/VectorUtility.h"

namespace battle {

engine::Vector3 TargetsUnderPointer::PointerOnCanvas(const engine::Canvas* canvas) {
    if (!canvas) return {};
    const engine::Vector2 cursor = framework::TouchHandler::CurrentCursorPos();
    return framework::VectorUtility::ScreenToCanvasPosition(*canvas, {cursor.x, cursor.y, 0});
}

std::vector<AbstractCard*> TargetsUnderPointer::Find(const std::vector<data::SpellTargets>& targetsTypes,
                                                     AbstractCard* caster, const std::vector<AbstractCard*>& cards,
                                                     engine::Vector3 point, float radius) {
    const auto candidates = TeamsHelper::GetTargets(framework::Sequence<data::SpellTargets>::From(targetsTypes),
                                                    caster, framework::Sequence<AbstractCard*>::From(cards));
    // Squares are compared, which spares a root: at radius 1.3 the limit is 1.69, so offsets of
    // 1.2 and 0.4 (1.6) pass while 1.2 and 0.6 (1.8) do not.
    const float radiusSquared = radius * radius;
    std::vector<AbstractCard*> out;
    for (AbstractCard* card : candidates) {
        if (!card) continue;
        const engine::Vector3 p = card->Position();
        const float dx = p.x - point.x, dy = p.y - point.y;
        if (dx * dx + dy * dy < radiusSquared) out.push_back(card);
    }
    return out;
}

}  // namespace battle
