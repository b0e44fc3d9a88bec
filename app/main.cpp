// cardbattle: the game.
//
//   cardbattle [--headless] [--size WxH] [--frames N] [--until-scene NAME] [--screenshot PATH] [--scene NAME]
//
//   --headless         draw off-screen (no display needed), on the manual clock
//   --size WxH         the window's (or surface's) first size in pixels, portrait by default (540x960)
//   --frames N         quit after N frames
//   --until-scene NAME quit after the first frame drawn in that scene (start-up timings, scripts)
//   --screenshot PATH  save a PNG of the last frame before quitting
//   --scene NAME       open that scene instead of the splash, on the saved progress, with what the splash
//                      brings up (without waiting for the network): Lobby, FindingOpponent, BattleLevelAI (the
//                      battle against the computer), BattleLevelTutorial (the first battle), BattleLevelTwoAI
//                      (the computer playing itself for the balance statistics, written to the log), Splash
//
// The game opens the splash, which waits for the network and the server's time, brings up the saved
// progress and the background services, and opens the lobby (a new player's first battle before it).
//
// One game runs per data folder: a second one on the same folder says so and exits with status 3. Without
// a display (and without --headless) the game says that one is needed and exits with status 1, instead of
// drawing into SDL's invisible off-screen fallback.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/flow/SceneLoader.h"
#include "app/startup/BackgroundServices.h"
#include "app/startup/Splash.h"
#include "framework/services/IServerClock.h"
#include "framework/services/ServerClock.h"
#include "scenes/GameScenes.h"
#include "scenes/startup/SplashScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace {
struct Options {
    bool headless = false;
    int width = 540, height = 960;
    int frames = -1;
    std::string untilScene;
    std::string screenshot;
    std::string scene;
};

std::string SceneNames() {
    std::string names;
    for (const std::string& name : engine::SceneRegistry::Names()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

void Usage() {
    std::cerr << "usage: cardbattle [--headless] [--size WxH] [--frames N] [--until-scene NAME] [--screenshot PATH] "
                 "[--scene NAME]\n"
              << "scenes: " << SceneNames() << "\n";
}

int Number(const std::string& text, int min, int max, const std::string& what) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || v < min || v > max) throw std::invalid_argument("bad " + what + ": " + text);
    return static_cast<int>(v);
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--headless")
            o.headless = true;
        else if (arg == "--frames")
            o.frames = Number(value(), 1, 10'000'000, "frame count");
        else if (arg == "--until-scene") {
            o.untilScene = value();
            if (!engine::SceneRegistry::Has(o.untilScene))
                throw std::invalid_argument("unknown scene " + o.untilScene + " (the scenes: " + SceneNames() + ")");
        }
        else if (arg == "--screenshot")
            o.screenshot = value();
        else if (arg == "--scene") {
            o.scene = value();
            if (!engine::SceneRegistry::Has(o.scene) || !app::SceneLoader::FindByName(o.scene))
                throw std::invalid_argument("unknown scene " + o.scene + " (the scenes: " + SceneNames() + ")");
        }
        else if (arg == "--size") {
            const std::string v = value();
            const auto x = v.find('x');
            if (x == std::string::npos) throw std::invalid_argument("bad size: " + v + " (expected WxH)");
            o.width = Number(v.substr(0, x), 64, 8192, "width");
            o.height = Number(v.substr(x + 1), 64, 8192, "height");
        } else
            throw std::invalid_argument("unknown option " + arg);
    }
    return o;
}

constexpr int EXIT_ALREADY_RUNNING = 3;

const char* const NEEDS_DISPLAY =
    "cardbattle: the game window needs a display, and none was found (DISPLAY and WAYLAND_DISPLAY are unset "
    "or unreachable).\n"
    "cardbattle: without one, run it under a virtual display: xvfb-run -a bash scripts/play.sh\n"
    "cardbattle: or draw off-screen: bash scripts/play.sh --headless --frames 120 --screenshot shot.png\n";

// Whether SDL's video driver shows windows. Without a display SDL falls back to its off-screen driver, whose
// window nobody sees; that is taken only when asked for by name in SDL_VIDEODRIVER.
bool ShowsWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    return requested && name == requested;
}

// The device's own clock in UTC, standing in for the server's.
class DeviceClock final : public framework::IServerClock {
public:
    framework::DateTime Now() const override { return framework::DateTime::UtcNow(); }
};

// Quits the world after a number of frames.
class FrameLimit : public engine::FrameSystem {
public:
    explicit FrameLimit(int frames) : _left(frames) {}
    void EndFrame() override {
        if (--_left <= 0) engine::World::Current().Quit();
    }

private:
    int _left;
};

// Quits the world at the end of the first frame drawn in a scene.
class SceneLimit : public engine::FrameSystem {
public:
    explicit SceneLimit(std::string scene) : _scene(std::move(scene)) {}
    // After the renderer's: the frame was drawn with the scene's objects, its start run.
    void Render() override { _drawn = engine::World::Current().activeScene().name == _scene; }
    void EndFrame() override {
        if (_drawn) engine::World::Current().Quit();
    }

private:
    std::string _scene;
    bool _drawn = false;
};
}  // namespace

int main(int argc, char** argv) {
    Options options;
    scenes::GameScenes::Register();
    try {
        for (int i = 1; i < argc; ++i)
            if (std::string(argv[i]) == "--help") return Usage(), 0;
        options = Parse(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "cardbattle: " << e.what() << "\n";
        Usage();
        return 2;
    }
    try {
        // Held until the game ends: a second game on the same folder would undo this one's saves.
        const auto dataFolder = engine::DataFolder::Path();
        auto lock = engine::DataFolderLock::TryAcquire(dataFolder);
        if (!lock) {
            engine::Log::Error("Another game is already running on the data folder " + dataFolder.string());
            std::cerr << "cardbattle: the game is already running on the data folder " << dataFolder.string()
                      << " (close it first, or set GAME_DATA_DIR to another folder)\n";
            return EXIT_ALREADY_RUNNING;
        }
        std::unique_ptr<engine::IClock> clock;
        if (options.headless)
            clock = std::make_unique<engine::ManualClock>();
        else
            clock = std::make_unique<engine::RealClock>();
        engine::World world(std::move(clock));
        world.AddSystem(std::make_shared<engine::EventSystem>());
        std::shared_ptr<engine::Renderer> renderer;
        if (options.headless) {
            renderer = std::make_shared<engine::Renderer>(
                engine::RendererOptions{true, options.width, options.height, "Card Battle"});
        } else {
            auto window = std::make_shared<engine::GameWindow>(
                engine::WindowOptions{options.width, options.height, "Card Battle"});
            if (!ShowsWindows()) {
                std::cerr << NEEDS_DISPLAY;
                return 1;
            }
            world.AddSystem(window);
            renderer = std::make_shared<engine::Renderer>(window);
        }
        world.AddSystem(renderer);
        if (options.frames > 0) world.AddSystem(std::make_shared<FrameLimit>(options.frames));
        if (!options.untilScene.empty()) world.AddSystem(std::make_shared<SceneLimit>(options.untilScene));

        if (options.scene.empty() || options.scene == scenes::SplashScene::SCENE) {
            // The game's own road: the splash brings everything up and opens the lobby or the first battle.
            world.LoadSceneNow(scenes::SplashScene::SCENE);
        } else {
            // A scene opened by its name gets what the splash would have brought up, without waiting for the
            // network: the saved progress, the texts, the sounds and the background services, on the device's
            // clock when no time source was asked.
            app::Splash::BaseWithoutPauses();
            if (!framework::ServerClock::HasSource()) framework::ServerClock::Set(std::make_shared<DeviceClock>());
            app::BackgroundServices::RunAll();
            app::SceneLoader::LoadScene(*app::SceneLoader::FindByName(options.scene));
        }
        world.Run();
        if (!options.screenshot.empty()) {
            if (!renderer->SaveScreenshot(options.screenshot)) return 1;
            std::cerr << "cardbattle: screenshot saved to " << std::filesystem::absolute(options.screenshot).string()
                      << "\n";
        }
    } catch (const engine::RenderError& e) {
        std::cerr << "cardbattle: " << e.what() << "\n";
        if (!options.headless) std::cerr << NEEDS_DISPLAY;
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "cardbattle: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
