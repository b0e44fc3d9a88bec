#pragma once
// The button of an active spell: dragged onto a target to cast the spell. While dragged it leaves its row
// for the root canvas, so that it is drawn above everything, and comes back to its place at the end.
#include "battle/ui/BaseSpellButton.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/DragElementUI.h"
#include "framework/ui/IDragElementUI.h"

namespace battle {

class ActiveToTargetSpellButton : public BaseSpellButton, public framework::IDragElementUI {
public:
    // The base Init, then the mana cost (its panel shown only for a cost above 0).
    void Init(SpellModel& model) override;
    bool IsDragging() const override;
    void StartDrag() override;
    void EndDrag() override;
    // The drag element's events (pointer down and up, start, end, every frame of the drag).
    framework::IOnlyEventsDragElementUI& DragEvents() const;
    // A button whose card went during its drag goes too, instead of floating on the root canvas.
    void Update() override;

    // Designer wiring.
    void SetDrag(framework::DragElementUI* drag) { _drag = drag; }
    void SetManaCost(framework::AbstractPanel* panel, engine::Text* text) {
        _panelManaCost = panel;
        _txtManaCost = text;
    }

private:
    engine::Ref<framework::DragElementUI> _drag;
    engine::Ref<framework::AbstractPanel> _panelManaCost;
    engine::Ref<engine::Text> _txtManaCost;
    engine::Ref<engine::GameObject> _prevParent;
    int _prevSiblingIndex = 0;
    engine::ScopedSubscription _onDragging;
};

}  // namespace battle
