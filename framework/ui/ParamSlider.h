#pragma once
// A float settings control on a slider: the slider's every change (by the player or by SetCurVal) is
// reported and labelled.
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIParamValue.h"

namespace framework {

class ParamSlider : public UIParamValue<float> {
public:
    void SetSlider(engine::Slider* slider) { _slider = slider; }
    void SetCurVal(float val) override { _slider->SetValue(val); }
    void Awake() override {
        Own(_slider->OnValueChanged().Subscribe([this](float v) { OnChengeVal(v); }));
    }

private:
    engine::Ref<engine::Slider> _slider;
};

}  // namespace framework
