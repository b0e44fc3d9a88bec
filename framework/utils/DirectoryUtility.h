#pragma once
// Creates a folder (with its missing parents) for the design tools.
#include <filesystem>

namespace framework {

class DirectoryUtility {
public:
    // False when the folder exists; else creates it and returns true.
    static bool TryCreateDirectory(const std::filesystem::path& path) {
        if (std::filesystem::exists(path)) return false;
        std::filesystem::create_directories(path);
        return true;
    }
};

}  // namespace framework
