/*
 * Finds asset files by relative path and reads them as text. Root() works out the asset folder on
 * first use and keeps it in a function-local static until SetRoot clears it. Find builds on that
 * folder, and Resolve and both text loaders go through Find. TryLoadText turns failure into an
 * empty optional, while Resolve and LoadText throw.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {
std::filesystem::path& Explicit() {
    static std::filesystem::path p;
    return p;
}
std::filesystem::path& Cached() {
    static std::filesystem::path p;
    return p;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    Explicit() = std::move(root);
    // Makes the next Root() call choose again; otherwise a folder set after the first lookup would
    // be ignored.
    Cached().clear();
}

std::filesystem::path Resources::ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

const std::filesystem::path& Resources::Root() {
    auto& cached = Cached();
    if (!cached.empty()) return cached;
    if (!Explicit().empty()) return cached = Explicit();
    if (const char* env = std::getenv("GAME_ASSETS_DIR"); env && *env) return cached = env;
    // Beside the executable, or in a folder above it (a build tree inside the source tree).
    const auto dir = ExecutableDir();
    auto here = dir;
    // Tests dir itself, then up to four parents: from /game/build/bin it tries
    // /game/build/bin/assets, /game/build/assets, then /game/assets.
    for (int up = 0; up < 5 && !here.empty(); ++up, here = here.parent_path()) {
        std::error_code ec;
        if (std::filesystem::is_directory(here / "assets", ec)) return cached = here / "assets";
        // The filesystem root is its own parent, so climbing further would only repeat the same
        // test.
        if (here == here.parent_path()) break;
    }
    return cached = dir / "assets";
}

const std::vector<std::string>& Resources::DefaultExtensions() {
    static const std::vector<std::string> e{"", ".json", ".txt", ".csv", ".xml", ".png", ".svg", ".wav", ".ogg"};
    return e;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path, const std::vector<std::string>& extensions) {
    const auto base = Root() / std::filesystem::path(path);
    for (auto& ext : extensions) {
        auto p = base;
        // Appends plain text, not a path component: "version" becomes "version.json". The default
        // list starts with the empty extension, so an exact file name wins.
        p += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::filesystem::path Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions) {
    if (auto p = Find(path, extensions)) return *p;
    throw ResourceNotFoundError("Resource not found: " + std::string(path) + " (in " + Root().string() + ")");
}

std::optional<std::string> Resources::TryLoadText(std::string_view path) {
    auto p = Find(path);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Resources::LoadText(std::string_view path) {
    auto p = Resolve(path);
    std::ifstream in(p, std::ios::binary);
    if (!in) throw ResourceNotFoundError("Resource cannot be read: " + p.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine
