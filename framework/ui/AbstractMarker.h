#pragma once
// The base of the lobby's attention badges: a marker is shown, hidden and switched like a panel.
#include "engine/core/Behaviour.h"
#include "framework/ui/IMarker.h"

namespace framework {

class AbstractMarker : public engine::Behaviour, public IMarker {
public:
    bool IsShowed() const override = 0;
    void Show() override = 0;
    void Hide() override = 0;
    void SwitchTo(bool state) override = 0;
};

}  // namespace framework
