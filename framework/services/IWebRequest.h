#pragma once
// One HTTP GET in flight, as the game's services look at it while they poll: how it ended so far, how
// many bytes came back, and the body. The engine's HTTP client stands behind it in the game; tests put
// scripted requests in its place through WebRequests.
#include <cstdint>
#include <string>

#include "engine/platform/HttpResult.h"

namespace framework {

class IWebRequest {
public:
    virtual ~IWebRequest() = default;
    // InProgress until the request ends.
    virtual engine::HttpResult Result() const = 0;
    virtual std::uint64_t DownloadedBytes() const = 0;
    // The HTTP status of the answer: 0 until its status line has come, and for a request without an answer.
    virtual long ResponseCode() const = 0;
    virtual const std::string& Text() const = 0;
    // What went wrong, for the log; empty on success.
    virtual std::string Error() const = 0;
    // Stops a request in flight; it ends with a connection error. Dropping the last reference does too.
    virtual void Abort() = 0;
    bool IsDone() const { return Result() != engine::HttpResult::InProgress; }
    // A 2xx status: the only answer the game's services take as a success (a redirect that was not
    // followed, a captive portal's page or an error status is not one).
    static bool IsSuccessStatus(long code) { return code >= 200 && code < 300; }
};

}  // namespace framework
