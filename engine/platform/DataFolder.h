#pragma once
// The player's data folder, where the save, the analytics log and other per-player files live.
// In this order: the folder set with SetOverride, $GAME_DATA_DIR, $XDG_DATA_HOME/cardbattle, and
// $HOME/.local/share/cardbattle. Tests point it at a temporary folder.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    // The folder, created when missing. Throws std::runtime_error when it cannot be made.
    static std::filesystem::path Path();
    // An empty path goes back to the environment's choice.
    static void SetOverride(std::filesystem::path folder);
    static constexpr const char* APP_FOLDER = "cardbattle";
};

}  // namespace engine
