#pragma once
// A marker that is one designer-set panel: every call goes to that panel.
#include "engine/core/Ref.h"
#include "framework/ui/AbstractMarker.h"
#include "framework/ui/AbstractPanel.h"

namespace framework {

class PanelMarker : public AbstractMarker {
public:
    void SetPanel(AbstractPanel* panel) { _panel = panel; }

    bool IsShowed() const override { return _panel->IsShowed(); }
    void Show() override { _panel->Show(); }
    void Hide() override { _panel->Hide(); }
    void SwitchTo(bool state) override {
        if (state)
            _panel->Show();
        else
            _panel->Hide();
    }

private:
    engine::Ref<AbstractPanel> _panel;
};

}  // namespace framework
