#pragma once
// A bool settings control on a toggle: the toggle's every change (by the player or by SetCurVal) is
// reported.
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIParamValue.h"

namespace framework {

class ParamToggle : public UIParamValue<bool> {
public:
    void SetToggle(engine::Toggle* toggle) { _toggle = toggle; }
    void SetCurVal(bool val) override { _toggle->SetIsOn(val); }
    void Awake() override {
        Own(_toggle->OnValueChanged().Subscribe([this](bool v) { OnChengeVal(v); }));
    }

private:
    engine::Ref<engine::Toggle> _toggle;
};

}  // namespace framework
