#pragma once
// Sends analytics events: one event with one named string parameter, the names taken from two enums so
// that every sender spells them alike. Analytics never breaks a caller: a failing service costs the event
// and an error line, nothing else.
//
//   Analytics::LogEventFA(Analytics::EventsFA::level_battle_default, Analytics::ParametersFA::level, "victory");
#include <string>

#include "engine/core/Enum.h"

namespace framework {

class Analytics {
public:
    // The value's name is the event name sent.
    enum class EventsFA {
        level_battle_default = 0,  // a battle of the default level ended
        lobby = 1,                 // the lobby was opened
        tutorial_start_level = 1000,
    };
    ENGINE_ENUM_IN_CLASS(EventsFA, "Analytics.EventsFA", level_battle_default, lobby, tutorial_start_level)

    // The value's name is the parameter name sent.
    enum class ParametersFA {
        level = 0,
        tutorial = 1000,
    };
    ENGINE_ENUM_IN_CLASS(ParametersFA, "Analytics.ParametersFA", level, tutorial)

    static void LogEventFA(EventsFA name, ParametersFA parameter, const std::string& parameterValue);
    static void LogEventFA(const std::string& name, ParametersFA parameter, const std::string& parameterValue);
    // Sends the event to the platform's analytics service, then logs "LogEventFA => <name> <parameter> <value>".
    static void LogEventFA(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
};

}  // namespace framework
