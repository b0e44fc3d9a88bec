#pragma once
// One short warning of the battle screen (no target, not enough mana, ...): a blink shows it and hides it
// again a little later. Blinking it again while shown restarts the wait, so it stays for the full time
// after the last blink. The hide runs on the scene-surviving helper host, bound to this warning, so it
// never runs once the warning (or its scene) is gone.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace battle {

class BaseWarning : public engine::Behaviour {
public:
    // Cancels a pending hide, shows the panel, and hides it after SecondToHide seconds.
    void Blink();

    float SecondToHide() const { return _secondToHide; }

    // Designer wiring.
    void SetPanel(framework::AbstractPanel* panel) { _panel = panel; }
    void SetSecondToHide(float seconds) { _secondToHide = seconds; }

protected:
    void OnDestroy() override;

private:
    engine::Ref<framework::AbstractPanel> _panel;
    float _secondToHide = 1;
    engine::CoroutineHandle _hideRoutine;
};

}  // namespace battle
