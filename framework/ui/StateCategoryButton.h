#pragma once
// A tab button that shows its selection by the button's own state colour: Active when selected.
#include "framework/ui/AbstractCategoryButton.h"

namespace framework {

class StateCategoryButton : public AbstractCategoryButton {
public:
    void SetSelectedState(bool selected) override {
        _btn->SetState(selected ? CustomButton::States::Active : CustomButton::States::DeActive);
    }
};

}  // namespace framework
