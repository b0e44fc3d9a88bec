#pragma once
// One HTTP GET, run by the world's HttpClient without blocking the main loop: look at isDone() each frame,
// or co_await Wait() in a task.
//
//   auto request = engine::HttpRequest::Get(url, {.timeoutSeconds = 10});
//   auto& done = co_await request->Wait(token);   // a cancelled token aborts the request and throws
//   if (done.result() == engine::HttpResult::Success) Use(done.text());
//
// Safe defaults: only http and https (redirects too), TLS certificates and host names verified, at most
// five redirects, bodies capped in size. Dropping the last reference aborts a request in flight.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/platform/HttpResult.h"

typedef void CURL;

namespace engine {

class HttpClient;
class HttpRequest;

struct HttpRequestOptions {
    double timeoutSeconds = 0;            // the whole request; 0 for no limit
    std::size_t maxBodyBytes = 8u << 20;  // a longer body ends the request with DataProcessingError
    int maxRedirects = 5;
};

// co_await request->Wait(token): resumes once the request is done, in the frame's task pass (the HTTP poll
// runs before it). Gives the request back.
struct HttpRequestAwaiter : TaskWaitAwaiter<HttpRequestAwaiter> {
    HttpRequestAwaiter(std::shared_ptr<HttpRequest> request, CancellationToken t);
    bool Ready() const override;
    bool ReadyAtOnce() const { return Ready(); }
    HttpRequest& await_resume();

private:
    std::shared_ptr<HttpRequest> _request;
};

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    // Makes a GET request and sends it through the current world's HttpClient (added when missing).
    // A URL that is not http or https is done at once with ConnectionError.
    static std::shared_ptr<HttpRequest> Get(std::string url, HttpRequestOptions options = {});

    HttpRequest(std::string url, HttpRequestOptions options);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const { return _url; }
    bool isDone() const { return _result != HttpResult::InProgress; }
    HttpResult result() const { return _result; }
    // The HTTP status of the answer: known once its body begins to arrive, and when done; 0 when there was
    // none.
    long responseCode() const { return _responseCode; }
    std::uint64_t downloadedBytes() const { return _body.size(); }
    std::uint64_t uploadedBytes() const { return _uploaded; }
    // The body received (up to the cap).
    const std::string& text() const { return _body; }
    // What went wrong, for the log; empty on success.
    const std::string& error() const { return _error; }
    bool wasAborted() const { return _aborted; }

    // Stops a request in flight: it is done with ConnectionError. Does nothing once done.
    void Abort();
    // The request must be owned by a shared_ptr (Get makes it so).
    HttpRequestAwaiter Wait(CancellationToken token = {});

private:
    friend class HttpClient;
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t ulTotal,
                          std::int64_t ulNow);
    // Sets up the transfer; false (and done) when the URL is refused.
    bool Prepare();
    void Finish(int curlCode);
    void Fail(HttpResult result, std::string error);

    std::string _url;
    HttpRequestOptions _options;
    CURL* _easy = nullptr;
    std::weak_ptr<HttpClient> _client;
    HttpResult _result = HttpResult::InProgress;
    long _responseCode = 0;
    std::string _body;
    std::uint64_t _uploaded = 0;
    std::string _error;
    bool _bodyTooLarge = false;
    bool _aborted = false;
    char _curlError[256] = {};
};

// A GET as one awaitable step: the answer's result kind, status, body and error text. Cancelling the token
// aborts the request and ends the task with OperationCanceledException.
struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    long responseCode = 0;
    std::string text;
    std::string error;
};
Task<HttpResponse> HttpGetAsync(std::string url, CancellationToken token = {},
                                HttpRequestOptions options = {});

}  // namespace engine
