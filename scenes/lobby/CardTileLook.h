#pragma once
// The rarity frame of a card tile of the lobby's inventories: it takes the colour of the shown card's rarity
// (from the rarity data set) once the tile has a card. It only reads the tile; the tile's selection and used
// mark are its own views.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "lobby/cards/CardInventoryWrapper.h"

namespace scenes {

class CardTileLook : public engine::Behaviour {
public:
    // Designer wiring: the tile and the object whose pictures make the rarity frame.
    void Configure(lobby::CardInventoryWrapper* tile, engine::GameObject* rarityFrame);

protected:
    void LateUpdate() override;

private:
    engine::Ref<lobby::CardInventoryWrapper> _tile;
    std::vector<engine::Ref<engine::Image>> _rarityFrame;
};

}  // namespace scenes
