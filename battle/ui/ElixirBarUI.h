#pragma once
// One team's elixir on the battle screen: a bar filled to the share of the maximum and a "3/5" text.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/ValueBarUI.h"

namespace battle {

class ElixirBarUI : public engine::Behaviour {
public:
    // Fills the bar to current / max and writes "current/max". A maximum of 0 or less shows an empty bar.
    void Set(int elixirCurrent, int elixirMax);

    // Designer wiring.
    void SetBarUI(framework::ValueBarUI* barUI) { _barUI = barUI; }

private:
    engine::Ref<framework::ValueBarUI> _barUI;
};

}  // namespace battle
