#pragma once
// One HTTP GET as an awaitable step for the game's services (the server clock, the remote offer flags):
// the request's result kind and the downloaded text. Every request carries a time-out of its own, so a peer
// that accepts and never answers cannot hold a caller for ever; a time-out ends as a connection error.
//
//   auto answer = co_await framework::WebClient::GetAsync(url, token);
//   if (answer.result == engine::HttpResult::Success) Use(answer.response);
#include <string>

#include "engine/core/Task.h"
#include "engine/platform/HttpResult.h"
#include "framework/services/WebRequests.h"

namespace framework {

class WebClient {
public:
    // How often a request in flight is looked at.
    static constexpr int DELTA_MILLISECONDS = 20;
    static constexpr int DEFAULT_TIMEOUT_MILLISECONDS = 10'000;

    struct ResponseData {
        engine::HttpResult result = engine::HttpResult::InProgress;
        std::string response;
    };

    // Sends a GET and checks every 20 ms until it ends. A cancelled token aborts the request and ends the
    // task with OperationCanceledException; an exception of the client reaches the caller too. A result
    // kind other than success is data, not an exception.
    static engine::Task<ResponseData> GetAsync(std::string url, engine::CancellationToken token = {},
                                               WebRequestOptions options = {DEFAULT_TIMEOUT_MILLISECONDS});
};

}  // namespace framework
