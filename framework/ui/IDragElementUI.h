#pragma once
// Starting and ending the drag of a drag element (code starts it, not the pointer).
namespace framework {

class IDragElementUI {
public:
    virtual ~IDragElementUI() = default;
    virtual bool IsDragging() const = 0;
    virtual void StartDrag() = 0;
    virtual void EndDrag() = 0;
};

}  // namespace framework
