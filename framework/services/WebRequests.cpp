/*
 * Chooses who carries out a GET: the installed sender if there is one, otherwise the engine's
 * client wrapped as an IWebRequest. The choice is made anew on each Send, so a changed sender
 * affects later requests and leaves those already made alone.
 */
#include "framework/services/WebRequests.h"

#include "engine/platform/HttpRequest.h"

namespace framework {
namespace {
class EngineWebRequest final : public IWebRequest {
public:
    explicit EngineWebRequest(std::shared_ptr<engine::HttpRequest> request) : _request(std::move(request)) {}
    engine::HttpResult Result() const override { return _request->result(); }
    std::uint64_t DownloadedBytes() const override { return _request->downloadedBytes(); }
    long ResponseCode() const override { return _request->responseCode(); }
    const std::string& Text() const override { return _request->text(); }
    std::string Error() const override { return _request->error(); }
    void Abort() override { _request->Abort(); }

private:
    std::shared_ptr<engine::HttpRequest> _request;
};

// Made on first use and empty until SetSender, which is why Send tests it before calling.
WebRequests::Sender& Slot() {
    static WebRequests::Sender sender;
    return sender;
}
}  // namespace

std::shared_ptr<IWebRequest> WebRequests::Send(const std::string& url, const WebRequestOptions& options) {
    if (auto& sender = Slot()) return sender(url, options);
    engine::HttpRequestOptions engineOptions;
    // Dividing by 1000.0 rather than 1000 keeps fractions: 1500 ms gives 1.5, not 1.
    engineOptions.timeoutSeconds = options.timeoutMilliseconds / 1000.0;
    engineOptions.maxRedirects = options.maxRedirects;
    return std::make_shared<EngineWebRequest>(engine::HttpRequest::Get(url, engineOptions));
}

void WebRequests::SetSender(Sender sender) { Slot() = std::move(sender); }

}  // namespace framework
