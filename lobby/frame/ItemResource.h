#pragma once
// One resource counter of the lobby's top bar: the amount held and the "+" that asks for more.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lobby {

class ItemResource : public engine::Behaviour {
public:
    // The "+" was pressed.
    engine::EventView<> OnClickAdd() { return engine::EventView<>(onClickAdd); }

    // Writes the amount in decimal.
    void SetValue(int value);

    // Designer wiring.
    void SetValueText(engine::Text* text) { _txtValue = text; }
    void SetButton(engine::Button* button) { _btn = button; }
    engine::Text* ValueText() const { return _txtValue.TryGet(); }
    engine::Button* Button() const { return _btn.TryGet(); }

protected:
    // The "+" raises onClickAdd from now on.
    void Awake() override;

private:
    engine::Event<> onClickAdd;
    engine::Ref<engine::Text> _txtValue;
    engine::Ref<engine::Button> _btn;
};

}  // namespace lobby
