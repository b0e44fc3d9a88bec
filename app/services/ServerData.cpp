#include "app/services/ServerData.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/CancellationToken.h"
#include "engine/core/Enum.h"
#include "engine/platform/JsonDocument.h"
#include "framework/services/GameServicesEndpoints.h"
#include "framework/services/ServerTime.h"
#include "framework/services/WebClient.h"
#include "framework/utils/CustomDebug.h"
#include "progress/Progress.h"

namespace app {
namespace {
struct State {
    bool isRefreshing = false;
    std::uint64_t fetch = 0;  // the number of the latest fetch
    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
};

State& S() {
    static State s;
    return s;
}

// IsRefreshing for the life of one fetch, however it ends: done, failed, stopped, or destroyed with its
// world. A fetch that Stop let go and that ends after a newer one began leaves the newer one's flag alone.
class Refreshing {
public:
    Refreshing() : _fetch(++S().fetch) { S().isRefreshing = true; }
    ~Refreshing() {
        if (S().fetch == _fetch) S().isRefreshing = false;
    }
    Refreshing(const Refreshing&) = delete;
    Refreshing& operator=(const Refreshing&) = delete;

private:
    std::uint64_t _fetch;
};

void LogError(const std::string& message) { framework::CustomDebug::LogError("ServerData: " + message); }
}  // namespace

void ServerData::Refresh() {
    auto& s = S();
    if (s.isRefreshing) throw std::logic_error("ServerData IsRefreshing == true");
    s.cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
    FetchAsync(framework::GameServicesEndpoints::OfferFlags(), s.cancellationTokenSource->Token());
}

void ServerData::Stop() {
    auto& s = S();
    s.isRefreshing = false;
    if (s.cancellationTokenSource) s.cancellationTokenSource->Cancel();
}

bool ServerData::IsRefreshing() { return S().isRefreshing; }

engine::Task<> ServerData::FetchAsync(std::string url, engine::CancellationToken token) {
    Refreshing refreshing;
    try {
        if (!framework::ServerTime::IsTrustedSource(url)) {
            LogError("the offer flags must come over https (plain http only on loopback), refused: " + url);
            co_return;
        }
        // Without redirects: one could lead away from https.
        const framework::WebRequestOptions options{framework::WebClient::DEFAULT_TIMEOUT_MILLISECONDS, 0};
        const auto answer = co_await framework::WebClient::GetAsync(url, token, options);
        if (!answer.IsSuccess()) {
            LogError("the offer flags could not be fetched (" + engine::Enum<engine::HttpResult>::Name(answer.result) +
                     ", status " + std::to_string(answer.responseCode) + "): " + url);
            co_return;
        }
        Apply(answer.response);
    } catch (const engine::OperationCanceledException&) {
        // Stopped: nothing is copied.
    } catch (const std::exception& e) {
        LogError(std::string("the offer flags fetch failed: ") + e.what());
    }
}

void ServerData::Apply(const std::string& body) {
    if (body.size() > MAX_BODY_BYTES) {
        LogError("the offer flags document has " + std::to_string(body.size()) + " bytes, more than the " +
                 std::to_string(MAX_BODY_BYTES) + " taken; nothing changes");
        return;
    }
    Data data;
    try {
        const auto document = engine::JsonDocument::Parse(body, MAX_BODY_BYTES);
        if (!document.IsObject() || document.KindOf("offers") != engine::JsonKind::Array) {
            LogError("the offer flags document is not an object with an offers array; nothing changes");
            return;
        }
        data = document.As<Data>();
    } catch (const engine::JsonError& e) {
        LogError(std::string("the offer flags document cannot be read, nothing changes: ") + e.what());
        return;
    }
    auto* progress = progress::Progress::Instance();
    if (!progress) return;
    auto& offers = progress->premiumShop.offers;
    // Only the two marks, and only onto the saved offers there are; a later record of an id wins.
    for (const auto& record : data.offers) {
        if (auto* offer = offers.FindById(record.id)) {
            offer->isDiscount = record.isDiscount;
            offer->isPopular = record.isPopular;
        }
    }
}

}  // namespace app
