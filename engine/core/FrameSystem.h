#pragma once
// A service the main loop drives at fixed points of the frame (input, UI events, physics, HTTP, render).
// Systems are called in the order they were added to the world; see World.h for the frame's steps.
namespace engine {

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void PlatformEvents() {}
    virtual void FixedStep() {}
    virtual void Poll() {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

}  // namespace engine
