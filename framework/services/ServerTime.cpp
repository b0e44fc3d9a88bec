/*
 * Fetches the time from one of two network sources, then carries it forward with the engine's
 * real-time counter. TryInitAsync asks the sources in order, and the first accepted answer goes to
 * Start, which installs this clock in ServerClock, subscribes to pause and resume, and starts the
 * tick loop. Ticks, pauses and resumes all recompute the stored time from the same few counters in
 * one static state. Once connected, Reset must come before another initialisation.
 */
#include "framework/services/ServerTime.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/services/GameServicesEndpoints.h"
#include "framework/services/IServerClock.h"
#include "framework/services/OnApplicationEventsChecker.h"
#include "framework/services/ServerClock.h"
#include "framework/services/WebClient.h"

namespace framework {
namespace {
struct State {
    bool isConneted = false;
    bool initInFlight = false;
    engine::DateTime dateTime;      // what DateTime() reads; refreshed by every tick and resume
    engine::DateTime initDateTime;  // the source's answer
    double runStart = 0;            // real time (s) at initialisation or the last resume
    double runElapsed = 0;          // real time run before the current pause
    double pausedTotal = 0;         // every reported pause
    bool paused = false;
    std::string urlV1, urlV2;
    // Owns the cancellation of the running tick loop; Reset cancels it before dropping it.
    std::unique_ptr<engine::CancellationTokenSource> tick;
    engine::ScopedSubscription onPause, onUnPause;
    std::shared_ptr<IServerClock> installed;
    engine::Event<const std::string&> onException;
};

State& S() {
    static State s;
    return s;
}

// Feeds the slot every timer of the framework reads.
class ServerTimeClock final : public IServerClock {
public:
    // Returns the stored time, so reads between two ticks give the same value.
    framework::DateTime Now() const override { return ServerTime::DateTime(); }
};

// The result is a view into the caller's text, valid only as long as that text; blank input gives
// an empty view.
std::string_view Trim(std::string_view text) {
    constexpr const char* blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

engine::DateTime BuildDay() {
    static const engine::DateTime day = [] {
        // __DATE__ is "Mmm dd yyyy".
        const char* date = __DATE__;
        static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
        // The offset in the name table gives the month: "May" is found at 12, and 12 / 3 + 1 = 5.
        const int month = static_cast<int>((std::strstr(months, std::string(date, 3).c_str()) - months) / 3) + 1;
        // atoi skips the leading space that __DATE__ puts before a one-digit day.
        const int day = std::atoi(date + 4);
        const int year = std::atoi(date + 7);
        return engine::DateTime(year, month, day);
    }();
    return day;
}

// The guard of one initialisation in flight; it also clears when the task is destroyed with its world.
struct InFlight {
    // Constructed only after TryInitAsync has checked the flag; the destructor clears it on every
    // way out, exceptions included.
    InFlight() { S().initInFlight = true; }
    ~InFlight() { S().initInFlight = false; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
};
}  // namespace

engine::DateTime ServerTime::DateTime() { return S().dateTime; }
bool ServerTime::IsConneted() { return S().isConneted; }
engine::EventView<const std::string&> ServerTime::OnException() {
    return engine::EventView<const std::string&>(S().onException);
}

std::string ServerTime::URL_V1() { return S().urlV1.empty() ? GameServicesEndpoints::TimeV1() : S().urlV1; }
std::string ServerTime::URL_V2() { return S().urlV2.empty() ? GameServicesEndpoints::TimeV2() : S().urlV2; }
void ServerTime::SetSources(std::string urlV1, std::string urlV2) {
    S().urlV1 = std::move(urlV1);
    S().urlV2 = std::move(urlV2);
}

// __DATE__ is the build machine's local date without a zone, so two days of slack let a UTC time
// slightly behind it pass.
engine::DateTime ServerTime::EarliestAccepted() { return BuildDay().AddTicks(-2 * engine::DateTime::TICKS_PER_DAY); }
// Uses the first of the build month, a day that exists in every year; a build on 29 February would
// otherwise name a missing date.
engine::DateTime ServerTime::LatestAccepted() {
    return engine::DateTime(BuildDay().Year() + MAX_YEARS_AFTER_BUILD, BuildDay().Month(), 1);
}

// Fractions are allowed: "1.5" becomes 90,000 ms. Text that is not entirely one finite number
// gives nullopt, while a number too large for the millisecond limit throws, which GetTime reports
// through onException.
std::optional<engine::DateTime> ServerTime::ParseMinutesSinceEpoch(std::string_view text) {
    text = Trim(text);
    double minutes = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(minutes))
        return std::nullopt;
    const double ms = minutes * 60'000.0;
    // The limit lies well inside a 64-bit integer, so llround below has a defined result.
    if (std::fabs(ms) > 9.0e15) throw std::out_of_range("The time source's minutes are out of range: " + std::string(text));
    return engine::DateTime::FromUnixMilliseconds(std::llround(ms));
}

// Takes whole, unsigned seconds only: "-5" and "12.5" both give nullopt.
std::optional<engine::DateTime> ServerTime::ParseSecondsSinceEpoch(std::string_view text) {
    text = Trim(text);
    std::uint64_t seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Tested before the general failure check, which would otherwise turn an overflow into a
    // silent nullopt.
    if (ec == std::errc::result_out_of_range)
        throw std::out_of_range("The time source's seconds are out of range: " + std::string(text));
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Beyond this the cast to a signed integer would turn the value negative.
    if (seconds > static_cast<std::uint64_t>(INT64_MAX))
        throw std::out_of_range("The time source's seconds are out of range: " + std::string(text));
    return engine::DateTime::FromUnixSeconds(static_cast<std::int64_t>(seconds));
}

// Decides from the text alone, without resolving names. Prefixes and hosts are compared
// case-sensitively, and the whole host must match, so a longer name that merely begins with
// "localhost" is refused.
bool ServerTime::IsTrustedSource(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) { return url.substr(0, prefix.size()) == prefix; };
    if (startsWith("https://")) return url.size() > 8;
    if (!startsWith("http://")) return false;
    auto rest = url.substr(7);
    // The host ends at the port, the path, a query or a fragment; user information is not accepted.
    const auto hostEnd = rest.find_first_of("/?#");
    const auto authority = rest.substr(0, hostEnd);
    // Without this check, text before the '@' could be taken for the host.
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    if (!host.empty() && host.front() == '[') {
        // With no closing bracket, find gives npos and npos + 1 wraps to 0, so the host becomes
        // empty and is refused.
        host = host.substr(0, host.find(']') + 1);
        return host == "[::1]";
    }
    host = host.substr(0, host.find(':'));
    return host == "127.0.0.1" || host == "localhost";
}

// Has two ways to fail, both returning isCompleted false: a non-2xx answer or unreadable text ends
// quietly, while a refused address, an out-of-range time or a client exception also raises
// onException. The url is taken by value so that it lives in the coroutine across the wait.
engine::Task<ServerTime::ResponseData> ServerTime::GetTime(std::string url,
                                                           std::optional<engine::DateTime> (*parse)(std::string_view)) {
    ResponseData data;
    try {
        if (!IsTrustedSource(url))
            throw std::runtime_error("Time source refused, it must be https (http only on loopback): " + url);
        WebRequestOptions options{REQUEST_TIMEOUT_MILLISECONDS, 0};
        const auto answer = co_await WebClient::GetAsync(url, {}, options);
        // Only a 2xx answer carries the time: the body of a redirect or an error page is never read as one.
        if (!answer.IsSuccess()) co_return data;
        const auto time = parse(answer.response);
        if (!time) co_return data;
        // Keeps a well-formed but implausible time from becoming the game's clock; both bounds
        // themselves are accepted.
        if (*time < EarliestAccepted() || *time > LatestAccepted())
            throw std::runtime_error("Time source refused, its time " + time->ToXmlString() +
                                     " lies outside the accepted years: " + url);
        data.dateTime = *time;
        data.isCompleted = true;
    } catch (const std::exception& e) {
        if (!S().onException.Empty()) S().onException.Invoke(e.what());
        data = ResponseData{};
    }
    co_return data;
}

engine::Task<ServerTime::ResponseData> ServerTime::GetTime_V1() { return GetTime(URL_V1(), &ParseMinutesSinceEpoch); }
engine::Task<ServerTime::ResponseData> ServerTime::GetTime_V2() { return GetTime(URL_V2(), &ParseSecondsSinceEpoch); }

// Asks the second source only when the first gave no accepted time. False leaves the clock unset,
// and the caller may try again. Calling it while connected or during another attempt is a
// logic_error.
engine::Task<bool> ServerTime::TryInitAsync() {
    auto& s = S();
    if (s.isConneted) throw std::logic_error("Can not Init while IsConneted == true");
    if (s.initInFlight) throw std::logic_error("Can not Init while another Init is in progress");
    InFlight guard;
    static const std::array<engine::Task<ResponseData> (*)(), 2> actionsAsyncs{&GetTime_V1, &GetTime_V2};
    for (auto action : actionsAsyncs) {
        const auto data = co_await action();
        if (!data.isCompleted) continue;
        Start(data.dateTime);
        co_return true;
    }
    co_return false;
}

// The counters are set before the clock is installed, so the first timer to read through
// ServerClock already gets the source's time.
void ServerTime::Start(engine::DateTime dateTime) {
    auto& s = S();
    s.isConneted = true;
    s.initDateTime = s.dateTime = dateTime;
    s.runStart = engine::Time::realtimeSinceStartup();
    s.runElapsed = s.pausedTotal = 0;
    s.paused = false;
    engine::Log::Message("ServerTime " + dateTime.ToXmlString());
    // Asking for the event also creates the hidden object that raises it, given a world.
    s.onPause = OnApplicationEventsChecker::OnPause().Subscribe(&ServerTime::OnPause);
    s.onUnPause = OnApplicationEventsChecker::OnUnPause().Subscribe(&ServerTime::OnUnPause);
    s.installed = std::make_shared<ServerTimeClock>();
    ServerClock::Set(s.installed);
    s.tick = std::make_unique<engine::CancellationTokenSource>();
    UpdateTimeAsync(s.tick->Token());
}

// Adds finished running time, the current run and reported pauses to the source's answer. Started
// at real second 50, paused at 60, resumed at 90 with 30 reported: at 95 this is 10 + 5 + 30 = 45
// seconds, matching 95 - 50.
engine::DateTime ServerTime::Compute() {
    const auto& s = S();
    const double running = s.paused ? 0.0 : engine::Time::realtimeSinceStartup() - s.runStart;
    const double seconds = s.runElapsed + running + s.pausedTotal;
    return s.initDateTime.AddTicks(std::llround(seconds * engine::DateTime::TICKS_PER_SECOND));
}

engine::Task<> ServerTime::UpdateTimeAsync(engine::CancellationToken token) {
    try {
        while (true) {
            co_await engine::Delay(DELTA_MILLISECONDS, token);
            // Recomputed from the counters instead of adding the delay, so late ticks do not build
            // up an error.
            S().dateTime = Compute();
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

void ServerTime::OnPause() {
    auto& s = S();
    // A repeated pause would otherwise add the same running span twice.
    if (s.paused) return;
    s.runElapsed += engine::Time::realtimeSinceStartup() - s.runStart;
    s.paused = true;
    // The running part is now 0, so the time stands still until the resume even if ticks go on.
    s.dateTime = Compute();
}

void ServerTime::OnUnPause(float secondsInPause) {
    auto& s = S();
    // A resume whose pause began before the clock was set: the running time since then is counted already.
    if (!s.paused) return;
    s.paused = false;
    // Restarts the running span here, because the pause is added separately below; keeping the old
    // start would count time twice.
    s.runStart = engine::Time::realtimeSinceStartup();
    s.pausedTotal += secondsInPause;
    s.dateTime = Compute();
}

// Returns to the unconnected state, also dropping onException subscribers and the addresses given
// to SetSources. DateTime then reads MinValue until the next successful initialisation.
void ServerTime::Reset() {
    auto& s = S();
    if (s.tick) s.tick->Cancel();
    // Empties the slot only if Start had installed a clock, so a source set by others before any
    // Start stays in place.
    if (s.installed) ServerClock::Reset();
    s.tick.reset();
    s.installed.reset();
    s.onPause.Reset();
    s.onUnPause.Reset();
    s.onException.Clear();
    s.isConneted = s.initInFlight = s.paused = false;
    s.dateTime = s.initDateTime = engine::DateTime::MinValue();
    s.runStart = s.runElapsed = s.pausedTotal = 0;
    s.urlV1.clear();
    s.urlV2.clear();
}

}  // namespace framework
