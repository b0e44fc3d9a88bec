#pragma once
// One HTTP GET as an awaitable step for the game's services (the server clock, the remote offer flags):
// the request's result kind and the downloaded text. Every request carries a time-out of its own, so a peer
// that accepts and never answers cannot hold a caller for ever; a time-out ends as a connection error.
//
//   auto answer = co_await framework::WebClient::GetAsync(url, token);
//   if (answer.IsSuccess()) Use(answer.response);   // a 2xx answer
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
        long responseCode = 0;  // the HTTP status; 0 without an answer
        // A finished answer with a 2xx status: a redirect (followed or not), an error status or a request
        // without an answer is not a success.
        bool IsSuccess() const {
            return result == engine::HttpResult::Success && IWebRequest::IsSuccessStatus(responseCode);
        }
    };

    // Sends a GET and checks every 20 ms until it ends. A cancelled token aborts the request and ends the
    // task with OperationCanceledException; an exception of the client reaches the caller too. A result
    // kind other than success is data, not an exception.
    static engine::Task<ResponseData> GetAsync(std::string url, engine::CancellationToken token = {},
                                               WebRequestOptions options = {DEFAULT_TIMEOUT_MILLISECONDS});
};

}  // namespace framework
