#include "battle/ui/ElixirBarUI.h"

#include <string>

namespace battle {

void ElixirBarUI::Set(int elixirCurrent, int elixirMax) {
    // A team without elixir room would divide by zero: its bar is simply empty.
    const float fill = elixirMax > 0 ? static_cast<float>(elixirCurrent) / static_cast<float>(elixirMax) : 0.f;
    _barUI->SetFillAmount(fill);
    _barUI->SetTextValue(std::to_string(elixirCurrent) + "/" + std::to_string(elixirMax));
}

}  // namespace battle
