#pragma once
// Plays the game as a person would, for end-to-end tests: finds objects by path, taps them, drags
// between objects or points, types, waits game frames or seconds, reads texts, tells whether an object
// can be seen (active, under an enabled canvas, not transparent, not clipped, not covered by another
// object that takes the pointer), dumps the active UI tree as JSON and takes screenshots.
// Taps and drags go through Input as the first finger, so every rule of the pointer applies: a tap on
// something covered lands on what covers it. Acting on an object that cannot be seen is an
// AutomationError that says why.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Renderer;

class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UIDriver {
public:
    explicit UIDriver(World& world, Renderer* renderer = nullptr) : _world(world), _renderer(renderer) {}

    // An active object by its path of names from a root ("Canvas/Panel/Button").
    GameObject* Find(std::string_view path) const;
    GameObject* TryFind(std::string_view path) const;

    void Tap(std::string_view path);
    void Tap(Vector2 screen);
    // Taps the object itself: for one of several objects of the same name (the tiles of a list).
    void Tap(GameObject* go);
    // Press at the start, move in `steps` frames, release at the end.
    void Drag(std::string_view fromPath, std::string_view toPath, int steps = 10);
    void Drag(Vector2 from, Vector2 to, int steps = 10);
    // Types into the focused field (one frame); the second form taps the field first.
    void Type(std::string_view text);
    void Type(std::string_view fieldPath, std::string_view text);
    void PressKey(KeyCode key);

    void WaitFrames(int frames);
    void WaitSeconds(double seconds);
    // Runs frames until the condition holds; false when maxSeconds ran out first (unscaled game time, so
    // that it also ends while the game is paused).
    bool WaitUntil(const std::function<bool()>& condition, double maxSeconds);
    bool WaitForVisible(std::string_view path, double maxSeconds);

    // The shown text (tags removed) of the Text on the object, or of the first Text below it.
    std::string ReadText(std::string_view path) const;
    bool IsActiveAndVisible(std::string_view path) const { return WhyNotVisible(path).empty(); }
    // Empty when the object can be seen; otherwise the reason ("inactive", "clipped", "covered by ...").
    std::string WhyNotVisible(std::string_view path) const;
    // The centre of the object's visible part on the screen.
    Vector2 ScreenPointOf(std::string_view path) const;
    Vector2 ScreenPointOf(GameObject* go) const;
    std::string WhyNotVisible(GameObject* go) const;

    // The active UI tree: {"screen":[w,h],"objects":[{"name","path","rect":[x,y,w,h],"components":[...],
    // "text"?,"interactable"?,"visible","children":[...]}]}; rect is in screen pixels, origin bottom-left.
    std::string DumpTree() const;
    // Needs a renderer; false when there is none or saving fails.
    bool Screenshot(const std::string& file);

private:
    struct Visibility {
        std::string reason;
        Vector2 point;
    };
    // Builds the UI graph, then CheckBuilt.
    Visibility Check(GameObject* go) const;
    // Whether an active object can be seen in the UI graph as last built.
    Visibility CheckBuilt(GameObject* go) const;

    World& _world;
    Renderer* _renderer;
};

}  // namespace engine
