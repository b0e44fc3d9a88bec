/*
 * Runs transfers side by side on one curl multi handle. Send attaches a prepared request, and Poll
 * advances the transfers and passes each finished one its result code. The map from easy handle to
 * request holds plain pointers that keep nothing alive, so an entry must be removed before its
 * request is destroyed.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

#include "engine/platform/HttpRequest.h"

namespace engine {

HttpClient::HttpClient() {
    // The global set-up belongs to the process, not to one client, so later clients skip it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("Cannot start the HTTP client");
}

HttpClient::~HttpClient() {
    // The map is emptied before any request fails, so a Remove call set off by Fail cannot change
    // the map this loop walks.
    auto inFlight = std::move(_inFlight);
    _inFlight.clear();
    for (auto& [easy, request] : inFlight) {
        curl_multi_remove_handle(_multi, easy);
        request->Fail(HttpResult::ConnectionError, "The HTTP client was shut down");
    }
    curl_multi_cleanup(_multi);
}

HttpClient& HttpClient::Of(World& world) {
    if (auto* client = world.GetSystem<HttpClient>()) return *client;
    auto client = std::make_shared<HttpClient>();
    world.AddSystem(client);
    return *client;
}

void HttpClient::Send(const std::shared_ptr<HttpRequest>& request) {
    if (request->isDone() || request->_easy) return;
    if (!request->Prepare()) return;
    request->_client = weak_from_this();
    if (curl_multi_add_handle(_multi, request->_easy) != CURLM_OK) {
        request->Fail(HttpResult::ConnectionError, "The request could not be started");
        return;
    }
    // Recorded only once curl has accepted the handle, so a failed start leaves no entry behind.
    _inFlight[request->_easy] = request.get();
}

void HttpClient::Remove(HttpRequest* request) {
    if (auto it = _inFlight.find(request->_easy); it != _inFlight.end()) {
        curl_multi_remove_handle(_multi, it->first);
        _inFlight.erase(it);
    }
}

void HttpClient::Poll() {
    if (_inFlight.empty()) return;
    int running = 0;
    curl_multi_perform(_multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(_multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = _inFlight.find(msg->easy_handle);
        if (it == _inFlight.end()) continue;
        HttpRequest* request = it->second;
        // Copied now because removing the handle invalidates msg.
        const int code = msg->data.result;
        curl_multi_remove_handle(_multi, it->first);
        // The entry goes before Finish runs, so code reacting to the result finds the map already
        // up to date.
        _inFlight.erase(it);
        request->Finish(code);
    }
}

}  // namespace engine
