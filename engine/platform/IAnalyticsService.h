#pragma once
// Where analytics events go: one event name with one named string parameter. The game's analytics facade
// calls the service of PlatformServices; a real service can replace the local one.
#include <string>

namespace engine {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const std::string& parameter,
                          const std::string& value) = 0;
};

}  // namespace engine
