/*
 * Runs one GET by polling: the request goes out through WebRequests, then the coroutine sleeps
 * between looks until it is done.
 */
#include "framework/services/WebClient.h"

namespace framework {

engine::Task<WebClient::ResponseData> WebClient::GetAsync(std::string url, engine::CancellationToken token,
                                                          WebRequestOptions options) {
    // Zero means no limit to WebRequests, so it becomes 10 s here.
    if (options.timeoutMilliseconds <= 0) options.timeoutMilliseconds = DEFAULT_TIMEOUT_MILLISECONDS;
    auto request = WebRequests::Send(url, options);
    try {
        while (!request->IsDone()) co_await engine::Delay(DELTA_MILLISECONDS, token);
    } catch (const engine::OperationCanceledException&) {
        // Without this the request would run on after its caller has gone.
        request->Abort();
        throw;
    }
    co_return ResponseData{request->Result(), request->Text(), request->ResponseCode()};
}

}  // namespace framework
