#pragma once
// What the layers below the start-up leave for it to plug in once per run: the battle's service slots
// (scene switches by name, with and without the preloader, the connection watcher, the free chest slot
// query and the cross-promotion overlay), the saved chest slots' unlock rule, the shop catalogue's grants and the game's own rate-the-game
// message. Installing again changes nothing.
namespace app {

class StartUpWiring {
public:
    StartUpWiring() = delete;

    static void Install();
    // Only the battle's scene switches by name, through the scene loader (tests of scenes that switch).
    static void PlugSceneSwitches();
};

}  // namespace app
