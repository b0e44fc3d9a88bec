#pragma once
// Analytics kept on the machine: each event is appended as one JSON line to "analytics.jsonl" in the data
// folder and written to the log. A file that cannot be written costs the event, never the caller.
//   {"time":"2024-03-05T17:04:09.25Z","event":"level_battle_default","parameters":{"level":"victory"}}
#include <filesystem>

#include "engine/platform/IAnalyticsService.h"

namespace engine {

class LocalAnalytics : public IAnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // Events go to `file`; by default the data folder's analytics.jsonl, found at each event.
    explicit LocalAnalytics(std::filesystem::path file = {});
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

private:
    std::filesystem::path _file;
};

}  // namespace engine
