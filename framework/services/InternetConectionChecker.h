#pragma once
// Answers whether the network is reachable by asking a well-known page within a time limit. Start-up asks
// it before anything else; the battle and the finding-opponent wait ask it again and again to notice a lost
// connection. It never throws to its caller: every failure is a status.
//
// Any answer counts as reachable: a finished HTTP answer of any status (an error status or a
// redirect came from a server on the network just as well), or bytes of an answer arriving. A request that
// ends without an answer (refused, unreachable, its own time-out) is NoInternet; running out of time is
// TimeOut and a failure of the client is Exception. Only the time sources refuse an answer that is not 2xx
// (ServerTime): a clock is read from a body, reachability is not. Callers test IsReachable, never
// "anything but NoInternet".
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Task.h"

namespace framework {

class InternetConectionChecker {
public:
    // How often the request is looked at; the time limit counts these steps.
    static constexpr int DELTA_MILLISECONDS = 20;
    static constexpr int DEFAULT_TIMEOUT_MILLISECONDS = 2000;

    enum class Status {
        NoInternet = 0,     // the request ended without any answer
        ExistInternet = 1,  // an answer came (any HTTP status)
        Canceled = 2,       // the caller cancelled before an answer
        Exception = 3,      // the HTTP client failed; the text went to onException
        TimeOut = 4,        // no answer within the time limit
    };
    ENGINE_ENUM_IN_CLASS(Status, "InternetConectionChecker.Status", NoInternet, ExistInternet, Canceled, Exception,
                         TimeOut)

    static bool IsReachable(Status status) { return status == Status::ExistInternet; }

    // Asks the probe page. The request carries the same time-out, so a silent network usually ends as
    // NoInternet before the step count gives TimeOut. A time-out of 0 or less is TimeOut at once.
    static engine::Task<Status> CheckAsync(int millisecondsTimeOut = DEFAULT_TIMEOUT_MILLISECONDS,
                                           engine::CancellationToken cancellationToken = {});

    // The probe page: the game services' setting unless one is set here (an empty text goes back to it).
    static std::string URL();
    static void SetURL(std::string url);

    // The full text of an exception met while probing.
    static engine::EventView<const std::string&> OnException() {
        return engine::EventView<const std::string&>(s_onException);
    }

private:
    static inline engine::Event<const std::string&> s_onException;
};

}  // namespace framework
