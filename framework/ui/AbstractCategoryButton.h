#pragma once
// A tab button of the lobby and its screens: a CustomButton that shows whether its category is the
// selected one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/CustomButton.h"

namespace framework {

class AbstractCategoryButton : public engine::Behaviour {
public:
    void SetButton(CustomButton* button) { _btn = button; }
    CustomButton* Button() const { return _btn.TryGet(); }
    virtual void SetSelectedState(bool selected) = 0;

protected:
    engine::Ref<CustomButton> _btn;
};

}  // namespace framework
