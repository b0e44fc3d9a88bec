#pragma once
// The game's one clock. Every timer (chest unlocking, daily bonus, fortune wheel, energy, shop resets,
// time-limited offers, VIP, daily missions, turn timers) compares its stored end times with
// ServerTime::DateTime(), never with the device's clock, so that changing the device's time moves no timer.
//
// The clock is set once during start-up from the first time source that answers (source 1: minutes since
// the Unix epoch as a decimal text; source 2: whole seconds since the epoch) and then runs by itself: it
// ticks every second and jumps forward by the time the application spent paused. Its value is the time at
// initialisation plus the real time that has passed since, so late ticks never make it run slow.
//
// The time sources are trusted to set every timer: a source must be https (plain http only on loopback),
// redirects are not followed, only a 2xx answer is read (a redirect or an error status is a failure), each
// request times out after 10 s, and a reply before the build date or more than 50 years after it is
// refused. A refused or failed source lets the next one be tried.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Task.h"
#include "engine/platform/DateTime.h"

namespace framework {

class ServerTime {
public:
    static constexpr int DELTA_MILLISECONDS = 1000;
    static constexpr int REQUEST_TIMEOUT_MILLISECONDS = 10'000;
    static constexpr int MAX_YEARS_AFTER_BUILD = 50;

    // The answer of one time source.
    struct ResponseData {
        bool isCompleted = false;   // the source answered with a usable time
        engine::DateTime dateTime;  // that time; meaningful only when isCompleted
    };

    // Sets the clock from the first source that answers; true on success, false when every source failed
    // (nothing changes then). Throws "Can not Init while IsConneted == true" once the clock is set, and
    // "Can not Init while another Init is in progress" while an earlier call is still waiting.
    static engine::Task<bool> TryInitAsync();

    // The game time now: the minimum date-time until the first successful initialisation.
    static engine::DateTime DateTime();
    static bool IsConneted();
    // The full text of any exception met while asking a time source (refusals included).
    static engine::EventView<const std::string&> OnException();

    // The addresses of the two sources: the game services' settings unless set here.
    static std::string URL_V1();
    static std::string URL_V2();
    static void SetSources(std::string urlV1, std::string urlV2);

    // Replies are read whatever the device's number format: a decimal point, white space around the number.
    // Empty when the text is not such a number; throws std::out_of_range when the time is not representable.
    static std::optional<engine::DateTime> ParseMinutesSinceEpoch(std::string_view text);
    static std::optional<engine::DateTime> ParseSecondsSinceEpoch(std::string_view text);
    // https anywhere, http only to the loopback host.
    static bool IsTrustedSource(std::string_view url);
    // The day this build was made (two days earlier, for time zones): no real reply can lie before it.
    static engine::DateTime EarliestAccepted();
    static engine::DateTime LatestAccepted();

    // Back to an unset clock: stops the tick, drops the subscriptions and the installed clock (tests, and a
    // new world of a restarted run).
    static void Reset();

private:
    static engine::Task<ResponseData> GetTime_V1();
    static engine::Task<ResponseData> GetTime_V2();
    static engine::Task<ResponseData> GetTime(std::string url,
                                              std::optional<engine::DateTime> (*parse)(std::string_view));
    static void OnPause();
    static void OnUnPause(float secondsInPause);
    static engine::Task<> UpdateTimeAsync(engine::CancellationToken token);
    static void Start(engine::DateTime dateTime);
    static engine::DateTime Compute();
};

}  // namespace framework
