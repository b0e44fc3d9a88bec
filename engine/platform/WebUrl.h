#pragma once
// The one reading of a web address that the platform services send requests to or open in the browser: an
// absolute http or https URL with a host, as libcurl parses it. Callers add their own stricter rules.
#include <string>

namespace engine {

class WebUrl {
public:
    // Whether libcurl reads `url` as an http or https URL with a host; when not, `why` (if given) says why.
    static bool IsWeb(const std::string& url, std::string* why = nullptr);
};

}  // namespace engine
