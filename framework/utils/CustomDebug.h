#pragma once
// The game's log, with two switches (both on at start): messages and errors. The developer battle harness
// turns messages off.
#include <string_view>

namespace framework {

class CustomDebug {
public:
    static inline bool isActiveLogs = true;
    static inline bool isActiveErrorLogs = true;

    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};

}  // namespace framework
