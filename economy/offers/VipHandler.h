#pragma once
// The seven-day VIP status while it lasts and when it ends: a background service that unlocks a chest the
// moment its slot starts unlocking (and every unlocking slot when VIP is granted), and keeps VIP on exactly
// while its end time lies ahead on the server clock: off once it has passed, on again when a clock that ran
// ahead has come right before the end. An end further ahead than seven days per VIP purchase (set under a
// clock that ran ahead, or the clock went back) is brought back to now plus that. It follows whichever saved
// progress is current, so a load or a reset of the progress, which replaces the slots and the game section,
// leaves it bound to the new ones.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/services/BackgroundLoop.h"
#include "framework/utils/DateTime.h"
#include "progress/Progress.h"

namespace economy {

class VipHandler {
public:
    static constexpr int DELAY_MILLISECONDS = 100;  // the wait between two tests of the end time

    VipHandler() = delete;

    // Starts the service. Its first pass, inside the call, switches off a VIP whose end has passed (or on one
    // whose end lies ahead) and only then, while VIP is on, unlocks the slots that are unlocking. A second
    // Run while running throws "VipHandler IsRunning == true".
    static void Run();
    // Stops listening to the slots and the game section (safe when they are gone) and ends the loop.
    static void Stop();
    static bool IsRunning() { return Loop().IsRunning(); }

    static bool IsActiveVip();
    static framework::DateTime DateTimeEndVip();
    static void SetDateTimeEndVip(framework::DateTime value);

    // Raised when VIP ends.
    static engine::EventView<> OnDisabledVIP() { return engine::EventView<>(onDisabledVIP); }

private:
    struct SlotListener {
        const progress::SlotBoxUnlocking* slot = nullptr;
        engine::EventToken token;
    };
    // What the service listens to, and in which progress.
    struct Binding {
        engine::Ref<progress::Progress> progress;
        engine::EventToken game;
        std::vector<SlotListener> slots;
        bool unlockAtNextPass = false;  // the first pass after Run or after following a new progress
    };

    static framework::BackgroundLoop& Loop() {
        static framework::BackgroundLoop loop("VipHandler", DELAY_MILLISECONDS);
        return loop;
    }
    static Binding& Bound() {
        static Binding binding;
        return binding;
    }
    static void Pass();
    // Listens to the slots and the game section of the progress unless it already does.
    static void Follow(progress::Progress& saved);
    static bool IsFollowing(progress::Progress& saved);
    static void Unbind();

    static void Slot_onStartUnlocking(progress::SlotBoxUnlocking& slot);
    static void Game_OnActiveVIP();
    static void TryUnlockBoxes();
    static void EnableVip();
    static void DisableVip();

    static inline engine::Event<> onDisabledVIP;
};

}  // namespace economy
