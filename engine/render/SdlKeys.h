/*
 * Turns an SDL key code into the engine's key by offset arithmetic for letters, digits and
 * function keys, and by a switch for the rest.
 */
#pragma once
// The engine's key for an SDL key code (KeyCode::None for keys the game does not read).
#include <SDL2/SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace engine {

inline KeyCode KeyFromSdl(SDL_Keycode k) {
    // SDL gives letters their lowercase ASCII codes, so 'c' is 2 past 'a' and yields KeyCode::A +
    // 2. The KeyCode letters must therefore stay consecutive and in order, as must the digits and
    // function keys below.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        // Both Enter keys give the same key, so callers cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        // The one keypad digit that is mapped; the others fall through to None.
        case SDLK_KP_1:
            return KeyCode::Keypad1;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
