#pragma once
// An on/off control: a click flips isOn and raises onValueChanged with the new value; setting isOn from
// code raises it too when the value changes (SetIsOnWithoutNotify does not). The checkmark graphic is
// shown while on.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    EventView<bool> OnValueChanged() { return EventView<bool>(onValueChanged); }

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return _graphic.TryGet(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;

private:
    Event<bool> onValueChanged;
    void Show();
    bool _isOn = false;
    Ref<Graphic> _graphic;
};

}  // namespace engine
