#pragma once
// The overlay's two views: the landscape one and the portrait one, picked by the screen's orientation.
#include <vector>

#include "app/services/OwnMediations/AbstractMediationUI.h"
#include "engine/core/Ref.h"
#include "engine/input/Screen.h"

namespace app::OwnMediations {

class MediationsUI {
public:
    MediationsUI() = default;
    MediationsUI(HorizontalMediationUI* horizontal, VerticalMediationUI* vertical)
        : _horizontal(horizontal), _vertical(vertical) {}

    // The landscape view, then the portrait one.
    std::vector<AbstractMediationUI*> All() const { return {_horizontal.TryGet(), _vertical.TryGet()}; }
    // The landscape view for a landscape orientation, the portrait view for any other.
    AbstractMediationUI* Get(engine::ScreenOrientation orientation) const {
        if (orientation == engine::ScreenOrientation::LandscapeLeft) return _horizontal.TryGet();
        return _vertical.TryGet();
    }
    void HideAll() const {
        for (AbstractMediationUI* view : All())
            if (view) view->Hide();
    }

private:
    engine::Ref<HorizontalMediationUI> _horizontal;
    engine::Ref<VerticalMediationUI> _vertical;
};

}  // namespace app::OwnMediations
