#pragma once
// A health-style bar: the real fill jumps to the value at once and a smooth part trails behind it, with a
// value text beside it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/SmoothBarUI.h"

namespace framework {

class ValueBarUI : public engine::Behaviour {
public:
    void Configure(engine::Image* imgFill, engine::Text* txtValue, SmoothBarUI* smoothBarUI) {
        _imgFill = imgFill;
        _txtValue = txtValue;
        _smoothBarUI = smoothBarUI;
    }

    // Logs a value outside [0, 1]; without a fill image nothing else happens.
    void SetFillAmount(float fillAmount);
    void SetTextValue(const std::string& value) { _txtValue->SetText(value); }

private:
    engine::Ref<engine::Image> _imgFill;
    engine::Ref<engine::Text> _txtValue;
    engine::Ref<SmoothBarUI> _smoothBarUI;
};

}  // namespace framework
