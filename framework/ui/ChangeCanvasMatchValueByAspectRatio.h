#pragma once
// Fits a canvas to the phone's screen shape: when created it sets the canvas scaler's width-or-height
// match to the designer's value for the current aspect ratio.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/containers/InspectorMap.h"
#include "framework/ui/ScreenAspectRatio.h"

namespace framework {

class ChangeCanvasMatchValueByAspectRatio : public engine::Behaviour {
public:
    void SetCanvasScaler(engine::CanvasScaler* scaler) { _canvasScaler = scaler; }
    InspectorMap<ScreenAspectRatio::Rations, float>& Values() { return _values; }

    void Awake() override {
        _canvasScaler->SetMatchWidthOrHeight(_values.Item(ScreenAspectRatio::GetCurrent()));
    }

private:
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    InspectorMap<ScreenAspectRatio::Rations, float> _values;
};

}  // namespace framework
