#pragma once
// The world's HTTP engine: runs every HttpRequest in flight on one libcurl multi handle, advanced without
// blocking in the frame's poll step, so that finished requests are seen by the tasks resumed right after.
// Added to a world on first use (HttpClient::Of); when the world goes, requests still in flight end with
// ConnectionError.
#include <map>
#include <memory>

#include "engine/core/World.h"

typedef void CURLM;
typedef void CURL;

namespace engine {

class HttpRequest;

class HttpClient : public FrameSystem, public std::enable_shared_from_this<HttpClient> {
public:
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of the world, added to it when it has none.
    static HttpClient& Of(World& world);

    void Send(const std::shared_ptr<HttpRequest>& request);
    void Poll() override;
    std::size_t InFlightCount() const { return _inFlight.size(); }

private:
    friend class HttpRequest;
    void Remove(HttpRequest* request);

    CURLM* _multi = nullptr;
    std::map<CURL*, HttpRequest*> _inFlight;
};

}  // namespace engine
