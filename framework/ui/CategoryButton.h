#pragma once
// A tab button that shows its selection by a separate "selected" panel.
#include "engine/core/Ref.h"
#include "framework/ui/AbstractCategoryButton.h"
#include "framework/ui/AbstractPanel.h"

namespace framework {

class CategoryButton : public AbstractCategoryButton {
public:
    void SetSelectedPanel(AbstractPanel* panel) { _panelSelected = panel; }
    void SetSelectedState(bool selected) override {
        if (selected)
            _panelSelected->Show();
        else
            _panelSelected->Hide();
    }

private:
    engine::Ref<AbstractPanel> _panelSelected;
};

}  // namespace framework
