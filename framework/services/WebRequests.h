#pragma once
// Where the game's services get their HTTP GET requests from: the engine's HTTP client of the current
// world, or a sender a test installs (scripted answers, a request that never ends, a sender that throws).
#include <functional>
#include <memory>
#include <string>

#include "framework/services/IWebRequest.h"

namespace framework {

struct WebRequestOptions {
    int timeoutMilliseconds = 0;  // the whole request, measured in real time; 0 for no limit
    int maxRedirects = 5;         // 0: a redirect is not followed
};

class WebRequests {
public:
    using Sender = std::function<std::shared_ptr<IWebRequest>(const std::string& url, const WebRequestOptions&)>;

    // Sends a GET; the request runs without blocking and is polled by its owner.
    static std::shared_ptr<IWebRequest> Send(const std::string& url, const WebRequestOptions& options);
    // Replaces the engine's client (an empty sender restores it).
    static void SetSender(Sender sender);
    static void ResetSender() { SetSender({}); }
};

}  // namespace framework
