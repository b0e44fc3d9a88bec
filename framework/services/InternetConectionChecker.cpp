/*
 * Sends one GET and polls it until its state, a cancellation or the step count settles the answer.
 * Exceptions met on the way become a status as well, so callers only have to look at the result.
 */
#include "framework/services/InternetConectionChecker.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/services/GameServicesEndpoints.h"
#include "framework/services/WebRequests.h"

namespace framework {
namespace {
std::string& UrlSlot() {
    static std::string url;
    return url;
}
}  // namespace

std::string InternetConectionChecker::URL() {
    const auto& url = UrlSlot();
    return url.empty() ? GameServicesEndpoints::Probe() : url;
}

void InternetConectionChecker::SetURL(std::string url) { UrlSlot() = std::move(url); }

engine::Task<InternetConectionChecker::Status> InternetConectionChecker::CheckAsync(
    int millisecondsTimeOut, engine::CancellationToken cancellationToken) {
    using engine::HttpResult;
    if (millisecondsTimeOut <= 0) co_return Status::TimeOut;
    // Held by the coroutine for the whole poll; an early return drops this reference, which aborts
    // a request still in flight if nobody else holds it.
    std::shared_ptr<IWebRequest> request;
    try {
        request = WebRequests::Send(URL(), WebRequestOptions{millisecondsTimeOut, 5});
        // Counts nominal steps, not measured time: a limit of 50 gives looks at 0, 20 and 40, then
        // TimeOut. Slow frames therefore stretch the real wait.
        for (int count = 0; count < millisecondsTimeOut; count += DELTA_MILLISECONDS) {
            switch (request->Result()) {
                case HttpResult::Success:
                case HttpResult::ProtocolError:
                case HttpResult::DataProcessingError:
                    // An answer of any status (an error page, a redirect, a body that broke on the way).
                    co_return Status::ExistInternet;
                case HttpResult::ConnectionError:
                    co_return Status::NoInternet;
                case HttpResult::InProgress:
                    if (request->DownloadedBytes() > 0) co_return Status::ExistInternet;
                    break;
            }
            // Checked after the result, so an answer that is already there wins over a
            // cancellation.
            if (cancellationToken.IsCancellationRequested()) co_return Status::Canceled;
            // The wait itself is not cancelled: a cancellation is seen at the next look, as a status.
            co_await engine::Delay(DELTA_MILLISECONDS);
        }
        co_return Status::TimeOut;
    } catch (const std::exception& e) {
        if (!s_onException.Empty()) s_onException.Invoke(e.what());
        engine::Log::Error("Exception");
        co_return Status::Exception;
    }
}

}  // namespace framework
