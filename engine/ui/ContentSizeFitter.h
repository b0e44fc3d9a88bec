#pragma once
// Sizes its object to the preferred size of the layout group on it (a scroll view's content that grows
// with its list). Runs each frame before the group lays out; nested fitters are sized first.
#include "engine/core/Behaviour.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode {
        Unconstrained,  // the size on this axis is left alone
        PreferredSize,  // the size on this axis is the layout group's preferred size
    };

    FitMode horizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode m) { _horizontal = m; }
    FitMode verticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode m) { _vertical = m; }

    void Apply();

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace engine
