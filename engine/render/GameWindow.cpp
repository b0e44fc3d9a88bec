/*
 * Opens the game's SDL window and turns SDL events into engine input and world notifications. The
 * constructor registers the window as an input source once it is ready, and PumpInput then empties
 * the SDL queue, passing window events to HandleWindowEvent and queueing mouse, key and text
 * input. The size is kept in real pixels and shared through Screen, and mouse positions are
 * converted to that scale. A counter, _exposures, goes up whenever the window's contents may need
 * drawing again.
 */
#include "engine/render/GameWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlKeys.h"
#include "engine/ui/EventSystem.h"

namespace engine {

GameWindow::GameWindow(WindowOptions options) {
    // SDL counts the users of a subsystem, so each successful start needs one matching quit. The
    // destructor does not run when a constructor throws, hence the quit by hand below.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw RenderError(std::string("No display for the game window: ") + SDL_GetError());
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        // Copied before the quit, which could change SDL's error text.
        const std::string err = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError("The game window cannot be opened: " + err);
    }
    SDL_SetWindowMinimumSize(_window, 180, 320);
    UpdateSize();
    SDL_StartTextInput();
    Input::AddSource(this);
}

GameWindow::~GameWindow() {
    // Unregistered first, so that no input is asked of a window already destroyed.
    Input::RemoveSource(this);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user also lets go of what SDL keeps for the whole run (the desktop bus link).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void GameWindow::UpdateSize() {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(_window, &w, &h);
    // At least 1, so that later divisions by the size cannot divide by zero.
    _width = std::max(1, w);
    _height = std::max(1, h);
    Screen::SetResolution(_width, _height);
}

void GameWindow::Resize(int w, int h) {
    SDL_SetWindowSize(_window, w, h);
    UpdateSize();
    ++_exposures;
}

void GameWindow::PlatformEvents() {
    // With an event system current this does nothing; without one the queue is still emptied here,
    // so closing and resizing keep working.
    if (!EventSystem::current()) PumpInput();
}

void GameWindow::HandleWindowEvent(const void* raw) {
    const auto& ev = *static_cast<const SDL_WindowEvent*>(raw);
    // Without a world, focus, pause and close are ignored, while size changes and exposures still
    // count.
    auto* world = World::HasCurrent() ? &World::Current() : nullptr;
    switch (ev.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSize();
            ++_exposures;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            ++_exposures;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (world) world->SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (world) world->SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (world) world->SendApplicationPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            ++_exposures;
            if (world) world->SendApplicationPause(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (world) world->Quit();
            break;
        default:
            break;
    }
}

void GameWindow::PumpInput() {
    UpdateSize();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    // SDL gives mouse positions in window units, which differ from pixels on high-density
    // displays. For a 400 by 800 window with 800 by 1600 pixels both factors are 2, and since y is
    // flipped to run upward, (100, 50) becomes (200, 1500).
    const float sx = static_cast<float>(_width) / static_cast<float>(std::max(1, ww));
    const float sy = static_cast<float>(_height) / static_cast<float>(std::max(1, wh));
    auto toScreen = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * sx, static_cast<float>(_height) - static_cast<float>(y) * sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (World::HasCurrent()) World::Current().Quit();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(&e.window);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // A reset can lose what was drawn into render targets, so it counts as an
                // exposure.
                ++_exposures;
                break;
            case SDL_MOUSEMOTION:
                Input::QueueMouseMove(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                              : e.button.button == SDL_BUTTON_RIGHT  ? 1
                              : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
                // Other buttons map to -1 and are dropped.
                if (b >= 0)
                    Input::QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                            toScreen(e.button.x, e.button.y));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats are dropped, so a held key gives one press and one release; repeated
                // typing still arrives as SDL_TEXTINPUT.
                if (!e.key.repeat)
                    if (KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None)
                        Input::QueueKey(k, e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
