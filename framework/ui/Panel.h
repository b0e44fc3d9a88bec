#pragma once
// A panel that shows itself by activating its scene object and hides by deactivating it, so a hidden
// Panel gets no per-frame calls.
#include "framework/ui/VisualPanel.h"

namespace framework {

class Panel : public VisualPanel {
protected:
    void ShowVisual() override;
    void HideVisual() override;
};

}  // namespace framework
