#pragma once
// Plays an effect whenever the button on the same object is clicked.
#include "engine/core/Behaviour.h"
#include "framework/sound/SFXs.h"

namespace framework {

class CustomButtonClickSFX : public engine::Behaviour {
public:
    void SetSFX(SFXs sfx) { _sfx = sfx; }
    // The object must carry a CustomButton.
    void Awake() override;

private:
    SFXs _sfx = SFXs::ClickButton;  // designer field
};

}  // namespace framework
