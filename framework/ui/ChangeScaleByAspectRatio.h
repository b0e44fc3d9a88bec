#pragma once
// Fits an object to the phone's screen shape: when created it takes the designer's local scale for the
// current aspect ratio.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/containers/InspectorMap.h"
#include "framework/ui/ScreenAspectRatio.h"

namespace framework {

class ChangeScaleByAspectRatio : public engine::Behaviour {
public:
    InspectorMap<ScreenAspectRatio::Rations, engine::Vector3>& Scales() { return _scales; }

    void Awake() override { transform()->SetLocalScale(_scales.Item(ScreenAspectRatio::GetCurrent())); }

private:
    InspectorMap<ScreenAspectRatio::Rations, engine::Vector3> _scales;
};

}  // namespace framework
