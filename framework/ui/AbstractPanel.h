#pragma once
// The base behaviour of screens: a shown flag, show and hide events and SwitchTo. Concrete panels differ
// only in how they make themselves visible. Every Show and Hide sets the flag first, changes the visual
// second and raises its event last; neither tests the current state, so a repeated Show raises onShowed
// again. A panel reads as hidden when made, whatever the activity its object starts with.
#include "engine/core/Behaviour.h"
#include "framework/ui/IPanel.h"
#include "engine/core/EventView.h"

namespace framework {

class AbstractPanel : public engine::Behaviour, public IPanel {
public:
    void SwitchTo(bool state) final {
        if (state)
            Show();
        else
            Hide();
    }
    bool IsShowed() const override = 0;
    virtual engine::EventView<> OnShowed() = 0;
    virtual engine::EventView<> OnHided() = 0;
    void Show() override = 0;
    void Hide() override = 0;

protected:
    virtual void SetIsShowed(bool value) = 0;
};

}  // namespace framework
