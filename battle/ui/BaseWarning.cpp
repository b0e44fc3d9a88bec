#include "battle/ui/BaseWarning.h"

#include "framework/utils/GameFuncs.h"

namespace battle {

void BaseWarning::Blink() {
    framework::GameFuncs* host = framework::GameFuncs::Instance();
    host->TryStopCorutine(_hideRoutine);
    _hideRoutine = {};
    if (auto* panel = _panel.TryGet()) panel->Show();
    _hideRoutine = host->DoActionAfterTime(this, _secondToHide, [this] {
        if (auto* panel = _panel.TryGet()) panel->Hide();
    });
}

void BaseWarning::OnDestroy() {
    // The host drops work of a dead owner by itself; stopping it here only frees it sooner.
    if (framework::GameFuncs::HasInstance()) framework::GameFuncs::Instance()->TryStopCorutine(_hideRoutine);
}

}  // namespace battle
