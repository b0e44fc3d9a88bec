#pragma once
// Scripted HTTP answers for the game's services: each URL gets a behaviour (an answer after some frames, a
// connection error, a request that never answers until its own time-out, a sender that throws), and every
// request sent is recorded. Installed for the life of the object.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/services/WebRequests.h"

namespace testing_web {

struct Behaviour {
    engine::HttpResult result = engine::HttpResult::Success;
    std::string body;
    int frames = 1;              // frames until the request ends
    bool never = false;          // no answer: ends only by its own time-out (as a connection error)
    std::uint64_t trickle = 0;   // bytes of an answer that arrive while it is still in progress
    bool throws = false;         // the client throws when asked to send
    long status = 200;           // the answer's HTTP status (none for a connection error)
};

inline Behaviour Answer(std::string body, int frames = 1) { return {engine::HttpResult::Success, std::move(body), frames}; }
// An answer with this status: below 400 it is a success for the HTTP client (a redirect it did not follow).
inline Behaviour AnswerWithStatus(long status, std::string body, int frames = 1) {
    Behaviour b{status < 400 ? engine::HttpResult::Success : engine::HttpResult::ProtocolError, std::move(body), frames};
    b.status = status;
    return b;
}
// An error status is 500, a body that could not be taken came with 200.
inline Behaviour Fail(engine::HttpResult result, int frames = 1) {
    Behaviour b{result, "", frames};
    b.status = result == engine::HttpResult::ProtocolError ? 500 : result == engine::HttpResult::ConnectionError ? 0 : 200;
    return b;
}
inline Behaviour Hang() {
    Behaviour b;
    b.never = true;
    return b;
}

class ScriptedRequest final : public framework::IWebRequest {
public:
    ScriptedRequest(Behaviour b, int timeoutMs)
        : _b(std::move(b)),
          _doneFrame(engine::Time::frameCount() + _b.frames),
          _deadline(timeoutMs > 0 ? engine::Time::realtimeSinceStartup() + timeoutMs / 1000.0 : -1) {}
    engine::HttpResult Result() const override {
        if (_aborted) return engine::HttpResult::ConnectionError;
        if (_b.never || engine::Time::frameCount() < _doneFrame) {
            if (_deadline >= 0 && engine::Time::realtimeSinceStartup() + 1e-9 >= _deadline)
                return engine::HttpResult::ConnectionError;
            return engine::HttpResult::InProgress;
        }
        return _b.result;
    }
    std::uint64_t DownloadedBytes() const override {
        return Result() == engine::HttpResult::InProgress ? _b.trickle : _b.body.size();
    }
    long ResponseCode() const override {
        const auto result = Result();
        if (result == engine::HttpResult::ConnectionError) return 0;
        if (result == engine::HttpResult::InProgress) return _b.trickle > 0 ? _b.status : 0;
        return _b.status;
    }
    const std::string& Text() const override { return _b.body; }
    std::string Error() const override { return {}; }
    void Abort() override { _aborted = true; }

private:
    Behaviour _b;
    std::int64_t _doneFrame;
    double _deadline;
    bool _aborted = false;
};

class ScriptedWebRequests {
public:
    struct Sent {
        std::string url;
        framework::WebRequestOptions options;
    };

    ScriptedWebRequests() {
        framework::WebRequests::SetSender([this](const std::string& url, const framework::WebRequestOptions& o) {
            sent.push_back({url, o});
            auto it = script.find(url);
            const Behaviour b = it == script.end() ? Fail(engine::HttpResult::ConnectionError) : it->second;
            if (b.throws) throw std::runtime_error("the HTTP client broke");
            return std::make_shared<ScriptedRequest>(b, o.timeoutMilliseconds);
        });
    }
    ~ScriptedWebRequests() { framework::WebRequests::ResetSender(); }
    ScriptedWebRequests(const ScriptedWebRequests&) = delete;
    ScriptedWebRequests& operator=(const ScriptedWebRequests&) = delete;

    int CountTo(const std::string& url) const {
        int n = 0;
        for (auto& s : sent) n += s.url == url;
        return n;
    }

    std::map<std::string, Behaviour> script;
    std::vector<Sent> sent;
};

}  // namespace testing_web
