#pragma once
// The premium shop's 12-hour redraw: a background service that, whenever the saved reset time has come,
// draws the free hero card of the new period (among the cards the player's level may win, by the
// catalogue's rarity weights), makes it takeable again, and draws the two hero cards whose crystal offers
// the shop shows. It only changes the progress in memory; the auto-saver writes it.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/services/BackgroundLoop.h"
#include "framework/utils/TimeSpan.h"

namespace economy {

class PremiumShopHandler {
public:
    static constexpr int MINUTES_TO_RESET = 720;  // the period between two redraws
    static constexpr int DELAY_MILLISECONDS = 100;  // the wait between two tests of the reset time

    PremiumShopHandler() = delete;

    // Starts the service; its first test runs inside the call. A second Run while running throws
    // "PremiumShopHandler IsRunning == true". A test that finds the next redraw more than 12 hours ahead of
    // now (drawn under a clock that ran ahead, or the clock went back) brings it back to 12 hours from now.
    static void Run();
    static void Stop();
    static bool IsRunning() { return Loop().IsRunning(); }

    // The saved reset time minus the server clock's now; negative once it has passed.
    static framework::TimeSpan TimeLeftToReset();
    // One redraw. When the drawn rarity has no card the player may win (or the player may win none), the
    // free card stays as it is and the rest is drawn anew, with an error line.
    static void ResetPremiumShop();

    // Raised after every redraw.
    static engine::EventView<> OnResetedPremiumShop() { return engine::EventView<>(onResetedPremiumShop); }

private:
    static framework::BackgroundLoop& Loop() {
        static framework::BackgroundLoop loop("PremiumShopHandler", DELAY_MILLISECONDS);
        return loop;
    }
    static void Pass();

    static inline engine::Event<> onResetedPremiumShop;
};

}  // namespace economy
