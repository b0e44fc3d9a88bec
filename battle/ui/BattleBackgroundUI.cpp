#include "battle/ui/BattleBackgroundUI.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace battle {

void BattleBackgroundUI::Fit() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    const engine::Camera* camera = engine::Camera::main();
    if (!rect || !camera) return;
    // World units per unit of the picture's own size.
    const engine::Vector3 scale = rect->parent() ? rect->parent()->lossyScale() : engine::Vector3{1, 1, 1};
    if (scale.x == 0 || scale.y == 0) return;
    const float viewHeight = 2 * camera->orthographicSize() / std::fabs(scale.y);
    const float viewWidth = 2 * camera->orthographicSize() * camera->aspect() / std::fabs(scale.x);
    // The smallest size of the picture's proportions that holds the view, with a little to spare at the edges.
    constexpr float MARGIN = 1.02f;
    const float width = std::max(viewWidth, viewHeight * _aspect) * MARGIN;
    const engine::Vector2 size{width, width / _aspect};
    if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
}

}  // namespace battle
