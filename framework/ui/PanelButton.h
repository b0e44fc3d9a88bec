#pragma once
// A Panel that is also a clickable element: onClick while it is enabled (the handler is added to the
// wrapped button at enabling and removed at disabling), and the pointer going down and up on the element
// whether or not a click follows.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/Panel.h"

namespace framework {

class PanelButton : public Panel, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::EventView<> OnClick() { return engine::EventView<>(onClick); }
    // Named apart from the pointer handlers below.
    engine::EventView<> OnPointerDownEvent() { return engine::EventView<>(onPointerDown); }
    engine::EventView<> OnPointerUpEvent() { return engine::EventView<>(onPointerUp); }

    void SetButton(engine::Button* button) { _btn = button; }
    engine::Button* Button() const { return _btn.TryGet(); }

    void OnPointerDown(engine::PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(engine::PointerEventData&) override { onPointerUp.Invoke(); }

protected:
    void OnEnable() override;
    void OnDisable() override { _clickSubscription.Reset(); }

private:
    engine::Event<> onClick;
    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;
    engine::Ref<engine::Button> _btn;
    engine::ScopedSubscription _clickSubscription;
};

}  // namespace framework
