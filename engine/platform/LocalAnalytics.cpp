/*
 * Turns each event into one line of JSON, logs it, then appends it to a file. Trouble with the
 * file ends in a warning, and the line is in the log by then.
 */
#include "engine/platform/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"

namespace engine {

LocalAnalytics::LocalAnalytics(std::filesystem::path file) : _file(std::move(file)) {}

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter,
                              const std::string& value) {
    // The parameter's name becomes the key: "level" with "3" gives {"level":"3"}.
    nlohmann::json event{
        {"time", DateTime::UtcNow().ToXmlString()}, {"event", name}, {"parameters", {{parameter, value}}}};
    // Texts that are not valid UTF-8 are written with replacement characters rather than refused.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    Log::Message("Analytics event " + line);
    try {
        // Looked up inside the try, so an exception from the folder lookup also ends as a warning.
        const auto file = _file.empty() ? DataFolder::Path() / FILE_NAME : _file;
        std::ofstream out(file, std::ios::app | std::ios::binary);
        out << line << '\n';
        if (!out) Log::Warning("Analytics event not written to " + file.string());
    } catch (const std::exception& e) {
        Log::Warning(std::string("Analytics event not written: ") + e.what());
    }
}

}  // namespace engine
