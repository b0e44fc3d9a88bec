#pragma once
// A pooled item that is shown for a while (a floating text): Show shows its panel and schedules the hide
// after `_timeToHide` seconds; the hide hides the panel and returns the item to its pool 0.5 s later.
// Both are bound to the item, so they never run after it is destroyed. An item without a panel is a
// configuration error: it is logged and the item is released at the hide, never kept in use for ever.
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "framework/objects/BasePoolElement.h"
#include "framework/ui/IPanel.h"

namespace framework {

class ItemForObjectPoolVisualizer : public BasePoolElement {
public:
    static constexpr float TIME_TO_RELEASE = 0.5f;

    void Show();
    void Hide();

    // The part of this or another object that shows and hides the item (any IPanel).
    void SetPanel(engine::Component* panel) { _panel = engine::Ref<engine::Component>(panel); }
    void SetTimeToHide(float seconds) { _timeToHide = seconds; }
    float TimeToHide() const { return _timeToHide; }

private:
    IPanel* Panel() const;
    void StopPending();

    float _timeToHide = 1.f;
    engine::Ref<engine::Component> _panel;
    engine::CoroutineHandle _corotine;
};

}  // namespace framework
