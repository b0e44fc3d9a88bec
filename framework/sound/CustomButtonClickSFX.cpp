/*
 * Awake ties the click of the button beside it to the sound manager.
 */
#include "framework/sound/CustomButtonClickSFX.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/CustomButton.h"

namespace framework {

void CustomButtonClickSFX::Awake() {
    auto* button = GetComponent<CustomButton>();
    if (!button) throw std::logic_error("CustomButtonClickSFX needs a CustomButton on '" + gameObject()->name() + "'");
    // The effect is read at each click, so SetSFX also works after Awake.
    Own(button->OnClick().Subscribe([this] { SoundManager::Instance()->PlayOneShotSFX(_sfx); }));
}

}  // namespace framework
