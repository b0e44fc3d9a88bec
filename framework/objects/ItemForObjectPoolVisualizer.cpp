/*
 * Runs the show, hide and release sequence on one coroutine handle, so at most one step is
 * pending: Show schedules Hide, and Hide schedules SetUnUse.
 */
#include "framework/objects/ItemForObjectPoolVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/utils/GameFuncs.h"

namespace framework {

IPanel* ItemForObjectPoolVisualizer::Panel() const { return dynamic_cast<IPanel*>(_panel.TryGet()); }

void ItemForObjectPoolVisualizer::StopPending() {
    // Asking Instance directly would create the singleton merely to cancel a timer.
    if (GameFuncs::HasInstance()) GameFuncs::Instance()->TryStopCorutine(_corotine);
    _corotine = {};
}

void ItemForObjectPoolVisualizer::Show() {
    if (IPanel* panel = Panel()) panel->Show();
    // Restarts the countdown: with a 1 s delay, a second Show at 0.8 s moves the hide to 1.8 s.
    StopPending();
    _corotine = GameFuncs::Instance()->DoActionAfterTime(this, _timeToHide, [this] { Hide(); });
}

void ItemForObjectPoolVisualizer::Hide() {
    IPanel* panel = Panel();
    StopPending();
    if (!panel) {
        engine::Log::Error("ItemForObjectPoolVisualizer '" + gameObject()->name() +
                           "' has no panel to show; it goes back to its pool unseen");
        SetUnUse();
        return;
    }
    panel->Hide();
    _corotine = GameFuncs::Instance()->DoActionAfterTime(this, TIME_TO_RELEASE, [this] { SetUnUse(); });
}

}  // namespace framework
