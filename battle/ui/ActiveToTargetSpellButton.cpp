#include "battle/ui/ActiveToTargetSpellButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "framework/utils/GameFuncs.h"

namespace battle {

void ActiveToTargetSpellButton::Init(SpellModel& model) {
    BaseSpellButton::Init(model);
    _onDragging = _drag->OnDraggingEvent().Subscribe([] {});
    const float manaCost = model.Upgrade().manaCost;
    if (auto* panel = _panelManaCost.TryGet()) panel->SwitchTo(manaCost > 0);
    if (auto* text = _txtManaCost.TryGet()) text->SetText(engine::NumberText(manaCost));
}

bool ActiveToTargetSpellButton::IsDragging() const { return _drag->IsDragging(); }

framework::IOnlyEventsDragElementUI& ActiveToTargetSpellButton::DragEvents() const { return *_drag.Get(); }

void ActiveToTargetSpellButton::StartDrag() {
    engine::GameObject* self = gameObject();
    _prevParent = self->parent();
    _prevSiblingIndex = self->GetSiblingIndex();
    // Under the root canvas the button is drawn above the whole screen while it follows the finger. It moves
    // there before the drag begins, so that what the drag's listeners set (its scale) holds under the canvas.
    if (engine::Canvas* root = framework::GameFuncs::FindRootCanvasInParents(transform()))
        self->SetParent(root->gameObject());
    _drag->StartDrag();
}

void ActiveToTargetSpellButton::Update() {
    if (_drag->IsDragging() && !_prevParent.TryGet()) engine::Destroy(gameObject());
}

void ActiveToTargetSpellButton::EndDrag() {
    const bool wasDragging = _drag->IsDragging();
    _drag->EndDrag();
    if (!wasDragging) return;
    engine::GameObject* self = gameObject();
    engine::GameObject* prevParent = _prevParent.TryGet();
    _prevParent.Reset();
    if (!prevParent) {
        // Its card went during the drag: a button left on the root canvas would float there for good.
        engine::Destroy(self);
        return;
    }
    self->SetParent(prevParent);
    transform()->SetLocalScale(DEFAULT_SCALE);
    self->SetSiblingIndex(_prevSiblingIndex);
}

}  // namespace battle
