#pragma once
// Resources by path under the asset folder ("DataSets/ChestsConfig", "Localize", "version").
// The folder is, in this order: the one set with SetRoot, $GAME_ASSETS_DIR, "assets" next to the
// executable, or "assets" in one of the four folders above it. The game never depends on the current directory.
// A missing resource is a ResourceNotFoundError naming the path.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ResourceNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // The file of a resource: the path as given, or with one of the usual extensions added.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     const std::vector<std::string>& extensions = DefaultExtensions());
    static std::filesystem::path Resolve(std::string_view path,
                                         const std::vector<std::string>& extensions = DefaultExtensions());
    static bool Exists(std::string_view path) { return Find(path).has_value(); }
    static std::string LoadText(std::string_view path);
    static std::optional<std::string> TryLoadText(std::string_view path);
    static const std::vector<std::string>& DefaultExtensions();
    // The folder of the running executable.
    static std::filesystem::path ExecutableDir();
};

}  // namespace engine
