#pragma once
// The common body of the concrete panels, which differ only in how they make themselves visible: each
// keeps its own shown flag (false when made) and its own events, and every Show and Hide sets the flag
// first, changes the visual second (ShowVisual / HideVisual) and raises its event last.
#include "engine/core/Event.h"
#include "framework/ui/AbstractPanel.h"

namespace framework {

class VisualPanel : public AbstractPanel {
public:
    bool IsShowed() const override { return _isShowed; }
    engine::EventView<> OnShowed() override { return engine::EventView<>(onShowed); }
    engine::EventView<> OnHided() override { return engine::EventView<>(onHided); }
    void Show() override {
        SetIsShowed(true);
        ShowVisual();
        onShowed.Invoke();
    }
    void Hide() override {
        SetIsShowed(false);
        HideVisual();
        onHided.Invoke();
    }

protected:
    void SetIsShowed(bool value) override { _isShowed = value; }
    virtual void ShowVisual() = 0;
    virtual void HideVisual() = 0;

private:
    engine::Event<> onShowed;
    engine::Event<> onHided;
    bool _isShowed = false;
};

}  // namespace framework
