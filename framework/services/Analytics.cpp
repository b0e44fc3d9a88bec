/*
 * The overloads form a chain: enum names become strings step by step until the string version
 * sends the event and logs it. Each link runs under Guarded, so a standard exception is logged
 * once, by the innermost guard, and the outer ones see a normal return.
 */
#include "framework/services/Analytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"

namespace framework {
namespace {
template <class Fn>
void Guarded(Fn fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}
}  // namespace

void Analytics::LogEventFA(EventsFA name, ParametersFA parameter, const std::string& parameterValue) {
    Guarded([&] { LogEventFA(engine::Enum<EventsFA>::Name(name), parameter, parameterValue); });
}

void Analytics::LogEventFA(const std::string& name, ParametersFA parameter, const std::string& parameterValue) {
    Guarded([&] { LogEventFA(name, engine::Enum<ParametersFA>::Name(parameter), parameterValue); });
}

void Analytics::LogEventFA(const std::string& name, const std::string& parameterName,
                           const std::string& parameterValue) {
    Guarded([&] {
        // Sent before it is logged, so the line below is reached only if LogEvent did not throw.
        engine::PlatformServices::analytics().LogEvent(name, parameterName, parameterValue);
        engine::Log::Message("LogEventFA => " + name + " " + parameterName + " " + parameterValue);
    });
}

}  // namespace framework
