#pragma once
// The splash scene "Splash", the first scene of the game: the night background, the emblem and the game's
// name, the version, the start-up's progress bar with its percent, and two dialogs without words (the texts
// are not loaded yet when they show): a missing connection (an antenna and an hourglass while the start-up
// tries again by itself) and a failed step (a warning and the button that runs the step again).
namespace scenes {

class SplashScene {
public:
    static constexpr const char* SCENE = "Splash";

    SplashScene() = delete;
    static void Register();
};

}  // namespace scenes
