#pragma once
// Counts calls made once per frame and runs its action once the count reaches `_maxFrame`, and again on
// every later call until Reset (a refresh that starts after a delay).
#include <functional>

namespace framework {

class FramesToAction {
public:
    FramesToAction(int maxFrame, std::function<void()> action) : _maxFrame(maxFrame), _action(std::move(action)) {}
    virtual ~FramesToAction() = default;

    void NextFrame() {
        ++_curFrame;
        if (_curFrame >= _maxFrame) InvokeAction();
    }
    void Reset() { _curFrame = 0; }
    // The count so far stays.
    void SetMaxFrames(int count) { _maxFrame = count; }
    int CurFrame() const { return _curFrame; }

protected:
    virtual void InvokeAction() {
        if (_action) _action();
    }
    int _curFrame = 0;

private:
    int _maxFrame;
    std::function<void()> _action;
};

}  // namespace framework
