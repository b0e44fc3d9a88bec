/*
 * Checks a web address with libcurl's URL parser. Each test runs only when the one before it
 * passed, and the first failure sets the reason.
 */
#include "engine/platform/WebUrl.h"

#include <curl/curl.h>

namespace engine {

bool WebUrl::IsWeb(const std::string& url, std::string* why) {
    CURLU* u = curl_url();
    char* scheme = nullptr;
    char* host = nullptr;
    std::string reason;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        reason = "Malformed URL: " + url;
    } else if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               (std::string(scheme) != "http" && std::string(scheme) != "https")) {
        reason = "Only http and https URLs are allowed: " + url;
    } else if (curl_url_get(u, CURLUPART_HOST, &host, 0) != CURLUE_OK || !*host) {
        reason = "The URL has no host: " + url;
    }
    // Either pointer may still be null here, which curl_free accepts.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(u);
    // Also written on success, when it becomes empty.
    if (why) *why = reason;
    return reason.empty();
}

}  // namespace engine
