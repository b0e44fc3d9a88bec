#pragma once
// The show-and-hide contract of every screen, dialog, widget and attention marker. Callers hold a panel
// through this (or AbstractPanel) and never care how it makes itself visible.
namespace framework {

class IPanel {
public:
    virtual ~IPanel() = default;
    virtual bool IsShowed() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Show when state is true, else Hide.
    virtual void SwitchTo(bool state) = 0;
};

}  // namespace framework
