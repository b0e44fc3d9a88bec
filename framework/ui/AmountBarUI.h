#pragma once
// A two-colour amount bar (red or green) whose fill eases through a SmoothBarUI; shown and hidden as a
// Panel.
#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/Panel.h"
#include "framework/ui/SmoothBarUI.h"

namespace framework {

class AmountBarUI : public Panel {
public:
    enum class State {
        Red = 0,    // (1, 0, 0, 1)
        Green = 1,  // (0, 1, 0, 1)
    };
    ENGINE_ENUM_IN_CLASS(State, "AmountBarUI.State", Red, Green)

    void Configure(SmoothBarUI* barUI, engine::Image* img) {
        _barUI = barUI;
        _img = img;
    }
    void SetFillAmount(float amount) { _barUI->SmoothSetFillAmount(amount); }
    void ChangeState(State state) { _img->SetColor(_colors.at(state)); }

private:
    static inline const std::map<State, engine::Color> _colors{{State::Red, {1, 0, 0, 1}},
                                                               {State::Green, {0, 1, 0, 1}}};
    engine::Ref<SmoothBarUI> _barUI;
    engine::Ref<engine::Image> _img;
};

}  // namespace framework
