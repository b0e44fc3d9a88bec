/*
 * Runs one GET on a libcurl easy handle and turns its end into a result, a status and an error
 * text. Prepare configures the handle, OnBody and OnProgress fill the request while curl works,
 * and Finish, Fail or Abort settles it. A request is done as soon as _result leaves InProgress,
 * which is also what the awaiter checks.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/WebUrl.h"

namespace engine {

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpRequestOptions options) {
    auto request = std::make_shared<HttpRequest>(std::move(url), options);
    HttpClient::Of(World::Current()).Send(request);
    return request;
}

HttpRequest::HttpRequest(std::string url, HttpRequestOptions options)
    : _url(std::move(url)), _options(options) {}

HttpRequest::~HttpRequest() {
    // Remove runs before the handle is freed, so the client still finds _easy valid while it lets
    // go of this request.
    if (auto client = _client.lock()) client->Remove(this);
    if (_easy) curl_easy_cleanup(_easy);
}

bool HttpRequest::Prepare() {
    std::string why;
    if (!WebUrl::IsWeb(_url, &why)) {
        Fail(HttpResult::ConnectionError, why);
        return false;
    }
    _easy = curl_easy_init();
    if (!_easy) {
        Fail(HttpResult::ConnectionError, "The request could not be made");
        return false;
    }
    curl_easy_setopt(_easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With redirects off, a 302 is itself the answer, and Finish counts it as Success because it
    // is below 400.
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, _options.maxRedirects > 0 ? 1L : 0L);
    // A negative count becomes 0, since curl reads -1 as no limit.
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, _options.maxRedirects)));
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_USERAGENT, "CardBattle/1.0");
    // Rounding up matters for tiny limits: 0.0004 s is 0.4 ms, and cutting that to 0 would mean no
    // timeout to curl.
    if (_options.timeoutSeconds > 0)
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::ceil(_options.timeoutSeconds * 1000.0)));
    curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_options.maxBodyBytes));
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpRequest::OnBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_XFERINFOFUNCTION, &HttpRequest::OnProgress);
    curl_easy_setopt(_easy, CURLOPT_XFERINFODATA, this);
    // Progress is off by default in curl, and OnProgress would never be called without this.
    curl_easy_setopt(_easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _curlError);
    return true;
}

std::size_t HttpRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* r = static_cast<HttpRequest*>(self);
    const std::size_t n = size * count;
    // The status is known once the body begins (a followed redirect's body never comes here).
    if (r->_responseCode == 0) curl_easy_getinfo(r->_easy, CURLINFO_RESPONSE_CODE, &r->_responseCode);
    // The min keeps the unsigned subtraction from wrapping. With a cap of 10 and 8 bytes held,
    // room is 2: a chunk of 5 adds 2 bytes, sets the flag and stops the transfer.
    const std::size_t room = r->_options.maxBodyBytes - std::min(r->_options.maxBodyBytes, r->_body.size());
    if (n > room) {
        r->_body.append(data, room);
        r->_bodyTooLarge = true;
        return 0;  // anything short of n ends the transfer
    }
    r->_body.append(data, n);
    return n;
}

int HttpRequest::OnProgress(void* self, std::int64_t, std::int64_t, std::int64_t, std::int64_t ulNow) {
    static_cast<HttpRequest*>(self)->_uploaded = static_cast<std::uint64_t>(std::max<std::int64_t>(0, ulNow));
    // Any other value would make curl abort the transfer.
    return 0;
}

void HttpRequest::Fail(HttpResult result, std::string error) {
    _result = result;
    _error = std::move(error);
    _client.reset();
}

void HttpRequest::Finish(int curlCode) {
    _client.reset();
    // Read again here because an answer without a body never reaches OnBody.
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &_responseCode);
    const auto code = static_cast<CURLcode>(curlCode);
    const std::string detail = _curlError[0] ? _curlError : curl_easy_strerror(code);
    // Tested first because a stop by OnBody reaches here as CURLE_WRITE_ERROR, whose text would
    // not mention the limit.
    if (_bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        Fail(HttpResult::DataProcessingError,
             "The response body is over the limit of " + std::to_string(_options.maxBodyBytes) + " bytes");
    } else if (code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR) {
        Fail(HttpResult::DataProcessingError, detail);
    } else if (code == CURLE_TOO_MANY_REDIRECTS) {
        Fail(HttpResult::ProtocolError, detail);
    } else if (code != CURLE_OK) {
        // Comes before the status test, so a transfer that breaks off after a 200 is still a
        // failure.
        Fail(HttpResult::ConnectionError, detail);
    } else if (_responseCode >= 400) {
        Fail(HttpResult::ProtocolError, "HTTP " + std::to_string(_responseCode));
    } else {
        _result = HttpResult::Success;
        _error.clear();
    }
}

void HttpRequest::Abort() {
    if (isDone()) return;
    // Must precede Fail, which drops the link to the client.
    if (auto client = _client.lock()) client->Remove(this);
    _aborted = true;
    Fail(HttpResult::ConnectionError, "Request aborted");
}

HttpRequestAwaiter HttpRequest::Wait(CancellationToken token) {
    // The awaiter keeps the request alive while the task waits.
    return HttpRequestAwaiter(shared_from_this(), std::move(token));
}

HttpRequestAwaiter::HttpRequestAwaiter(std::shared_ptr<HttpRequest> request, CancellationToken t)
    : TaskWaitAwaiter(std::move(t)), _request(std::move(request)) {}

bool HttpRequestAwaiter::Ready() const { return _request->isDone(); }

HttpRequest& HttpRequestAwaiter::await_resume() {
    // The abort ends the request for everyone who shares it, not just this waiter. If it was
    // already done, its result stays and the wait still throws.
    if (WasCancelled()) {
        _request->Abort();
        throw OperationCanceledException();
    }
    TaskWaitAwaiter::await_resume();
    return *_request;
}

Task<HttpResponse> HttpGetAsync(std::string url, CancellationToken token, HttpRequestOptions options) {
    // This local owner keeps the object behind `done` alive until its fields are copied into the
    // response. HTTP failures come back in the result rather than as exceptions.
    auto request = HttpRequest::Get(std::move(url), options);
    auto& done = co_await request->Wait(std::move(token));
    co_return HttpResponse{done.result(), done.responseCode(), done.text(), done.error()};
}

}  // namespace engine
