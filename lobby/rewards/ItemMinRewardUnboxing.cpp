/*
 * Recolours the border of a summary icon, if one is wired.
 */
#include "lobby/rewards/ItemMinRewardUnboxing.h"

namespace lobby {

void ItemMinRewardUnboxing::SetBorderColor(engine::Color color) {
    if (auto* border = _imgBorder.TryGet()) border->SetColor(color);
}

}  // namespace lobby
