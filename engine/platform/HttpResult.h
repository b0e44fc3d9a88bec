#pragma once
// How an HTTP request ended, in the numbering the game's services report.
#include "engine/core/Enum.h"

namespace engine {

enum class HttpResult {
    InProgress = 0,           // not finished yet
    Success = 1,              // an answer with a status below 400
    ConnectionError = 2,      // no answer: refused, unreachable, timed out, aborted, TLS failure, dropped
    ProtocolError = 3,        // an answer with an HTTP error status (400 and up), or too many redirects
    DataProcessingError = 4,  // an answer whose body could not be taken: over the size cap, bad encoding
};
ENGINE_ENUM(HttpResult, "HttpResult", InProgress, Success, ConnectionError, ProtocolError,
            DataProcessingError)

}  // namespace engine
