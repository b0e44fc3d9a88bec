#pragma once
// Every scene of the game and the templates they use, registered once per run before the first scene opens.
namespace scenes {

class GameScenes {
public:
    GameScenes() = delete;
    static void Register();
};

}  // namespace scenes
