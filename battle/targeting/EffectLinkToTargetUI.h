#pragma once
// The link drawn on the battle canvas while a spell button is dragged: a line from the place where the drag
// began (the panel's own position) to an end marker at the button.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Panel.h"

namespace battle {

class EffectLinkToTargetUI : public framework::Panel {
public:
    // Puts the end marker at (x, y, 0) in world space, then stretches and turns the line towards it.
    void SetTarget(engine::Vector2 targetPosition);

    // Designer wiring: the end marker (a child of the panel) and the line image, stretched along its height.
    void SetPointTo(engine::RectTransform* pointTo) { _pointTo = pointTo; }
    void SetLine(engine::RectTransform* line) { _line = line; }

private:
    void DrawLine();

    engine::Ref<engine::RectTransform> _pointTo;
    engine::Ref<engine::RectTransform> _line;
};

}  // namespace battle
