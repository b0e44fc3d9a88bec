#pragma once
// The game's window on the desktop: a resizable portrait SDL window. Add it to the world after the
// EventSystem; it is the input source (mouse, keys and typed text go to Input, in the drawable's pixels
// with y up), it reports the drawable size to Screen, closing it quits the world, and focus and
// minimising reach the application events. A Renderer made with it draws into it.
// Without an EventSystem nobody applies input: the window's events are still read at the platform step,
// so that closing or resizing it works.
#include <cstdint>
#include <string>

#include "engine/core/FrameSystem.h"
#include "engine/input/Input.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    int width = 540;  // the window's first size, in pixels
    int height = 960;
    std::string title = "Card Battle";
};

class GameWindow : public FrameSystem, public IInputSource {
public:
    // Throws RenderError when there is no display or the window cannot be opened.
    explicit GameWindow(WindowOptions options = {});
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void PlatformEvents() override;
    void PumpInput() override;

    // A new size for the window.
    void Resize(int width, int height);
    // The drawable area in pixels (what Screen is told).
    int width() const { return _width; }
    int height() const { return _height; }
    // Counts the times the window's pixels were lost or shown anew (exposed, resized, restored, the
    // graphics device reset): a renderer that skips unchanged frames draws again when it moves on.
    std::int64_t exposures() const { return _exposures; }
    SDL_Window* sdlWindow() const { return _window; }

private:
    void UpdateSize();
    void HandleWindowEvent(const void* sdlEvent);

    SDL_Window* _window = nullptr;
    int _width = 1, _height = 1;
    std::int64_t _exposures = 0;
};

}  // namespace engine
