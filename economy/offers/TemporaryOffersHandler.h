#pragma once
// The time-limited offers that battle results open: a background service that listens to the player's win
// and loss counts, opens the catalogue's time-limited offer that a win count or a place in the repeating
// loss cycle names (EventsToShowOffersConfig), keeps the list of the offers it tracks, tests their end times
// every second and announces each one whose time is up. An open offer is its saved record, enabled and with
// an end time; once a test sees its time up the record is closed (its end becomes the minimum date, as a
// never-opened record's; isEnable still tells whether it was taken), so a server clock that goes back
// afterwards never opens it again, and an end further ahead of now than the offer's life time in
// the catalogue (opened under a clock that ran ahead, or the clock went back) is brought back to now plus
// that life time. The service only changes the progress in memory. It follows whichever saved progress is
// current: after a load or a reset it listens to the new statistics and tracks the new records.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/services/BackgroundLoop.h"
#include "framework/utils/TimeSpan.h"
#include "progress/Progress.h"

namespace economy {

class TemporaryOffersHandler {
public:
    static constexpr int DELAY_MILLISECONDS = 1000;  // the wait between two tests of the end times

    TemporaryOffersHandler() = delete;

    // Starts the service: it listens to the statistics, tracks every saved time-limited record (whatever its
    // state) and tests them at once. A second Run while running throws "TemporaryOffersHandler IsRunning ==
    // true".
    static void Run();
    // Stops listening (safe when the statistics are gone) and ends the loop; the tracked list stays until
    // the next Run.
    static void Stop();
    static bool IsRunning() { return Loop().IsRunning(); }

    // Opens the product with that id for that many minutes and tracks it (once more when it is tracked
    // already). An id with no saved record is logged and ignored.
    static void AddNewTemporaryOffer(int offerId, int lifeTimeMinutes);
    // The time left of a tracked offer as the last test found it; false (and zero) for an offer not tracked.
    static bool TryGetDeltaTime(int offerId, framework::TimeSpan& timeSpan);

    static engine::EventView<int> OnAddedTemporaryOffer() { return engine::EventView<int>(onAddedTemporaryOffer); }
    static engine::EventView<int> OnTimeIsUpOffer() { return engine::EventView<int>(onTimeIsUpOffer); }

private:
    // One tracked offer: its saved record is found anew by the product id whenever it is read, so that no
    // record of a progress that was loaded over is ever reached.
    struct OfferData {
        int offerId = 0;
        framework::TimeSpan timeSpanLeft;
    };
    struct Binding {
        engine::Ref<progress::Progress> progress;
        engine::EventToken wins;
        engine::EventToken looses;
    };

    static framework::BackgroundLoop& Loop() {
        static framework::BackgroundLoop loop("TemporaryOffersHandler", DELAY_MILLISECONDS);
        return loop;
    }
    static Binding& Bound() {
        static Binding binding;
        return binding;
    }
    static std::vector<OfferData>& OffersDatas() {
        static std::vector<OfferData> offers;
        return offers;
    }
    static void Pass();
    // Listens to the statistics of the progress and tracks its records, unless it already does.
    static void Follow(progress::Progress& saved);
    static void Unbind();

    static void DefaultBattleLevel_onAddedWins(progress::PlayerStatistics::Level& level);
    static void DefaultBattleLevel_onAddedLooses(progress::PlayerStatistics::Level& level);
    static void Open(data::PremiumShopConfig::TemporaryOffer::Offers offer);
    static void CheckOffers();
    static const OfferData* Find(int offerId);

    static inline engine::Event<int> onAddedTemporaryOffer;
    static inline engine::Event<int> onTimeIsUpOffer;
};

}  // namespace economy
