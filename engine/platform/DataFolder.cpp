/*
 * Chooses the player's folder from the override or the environment and creates it before handing
 * it out. Nothing is cached, so a changed override or variable counts from the next Path call.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {
// Built on first use, so an override can be set even while other static objects are still being
// constructed.
std::filesystem::path& Override() {
    static std::filesystem::path p;
    return p;
}
// An empty variable counts as unset, which lets the next choice have its turn.
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}
std::filesystem::path Choose() {
    if (!Override().empty()) return Override();
    if (auto* dir = Env("GAME_DATA_DIR")) return dir;
    // The XDG rules take only absolute paths; a relative one is ignored.
    if (auto* xdg = Env("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / DataFolder::APP_FOLDER;
    if (auto* home = Env("HOME"))
        return std::filesystem::path(home) / ".local" / "share" / DataFolder::APP_FOLDER;
    throw std::runtime_error("No data folder: set GAME_DATA_DIR, XDG_DATA_HOME or HOME");
}
}  // namespace

std::filesystem::path DataFolder::Path() {
    auto folder = Choose();
    std::error_code ec;
    // A folder that already exists is not an error and leaves ec clear.
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw std::runtime_error("Cannot create the data folder " + folder.string() + ": " + ec.message());
    return folder;
}

void DataFolder::SetOverride(std::filesystem::path folder) { Override() = std::move(folder); }

}  // namespace engine
