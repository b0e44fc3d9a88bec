#pragma once
// The base of every dialog: a Panel with a back button and a shade (the darkened area behind the dialog)
// that both close it through OnClickBack. Dialogs that must do more on closing override OnClickBack; the
// shade then does what the override does, exactly like the back button.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Panel.h"

namespace framework {

class BaseModal : public Panel {
public:
    void SetShadeButton(engine::Button* shade) { _btnShade = shade; }
    void SetBackButton(CustomButton* back) { _btnBack = back; }
    CustomButton* ButtonBack() const { return _btnBack.TryGet(); }

protected:
    // Subscribes OnClickBack to both buttons; subclasses that override it call it first.
    void Awake() override;
    // Hides the dialog by default.
    virtual void OnClickBack() { Hide(); }

private:
    engine::Ref<engine::Button> _btnShade;
    engine::Ref<CustomButton> _btnBack;
};

}  // namespace framework
