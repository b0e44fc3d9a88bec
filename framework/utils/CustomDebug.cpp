/*
 * Passes messages and errors to the engine log, each only while its own switch is on.
 */
#include "framework/utils/CustomDebug.h"

#include "engine/core/Log.h"

namespace framework {

void CustomDebug::Log(std::string_view message) {
    if (isActiveLogs) engine::Log::Message(message);
}

void CustomDebug::LogError(std::string_view message) {
    if (isActiveErrorLogs) engine::Log::Error(message);
}

}  // namespace framework
