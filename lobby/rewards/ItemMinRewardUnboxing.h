#pragma once
// One icon of the unboxing's summary strip: a reward's picture and "+" with its quantity, on a border that a
// card reward paints in its rarity's colour (other rewards keep the border the scene gave it).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/ItemIcoValueUI.h"

namespace lobby {

class ItemMinRewardUnboxing : public framework::ItemIcoValueUI {
public:
    // Designer wiring.
    void SetBorder(engine::Image* border) { _imgBorder = border; }
    void SetBorderColor(engine::Color color);

private:
    engine::Ref<engine::Image> _imgBorder;
};

}  // namespace lobby
