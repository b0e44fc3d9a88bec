#pragma once
// The look of a card tile of the lobby's inventories: its frame takes the colour of the shown card's rarity
// (from the rarity data set), a gold outline shows while the tile is the selected one, and a card already
// in use (in the deck, on the merge bench) is dimmed. It only reads the tile; the tile's own state is the
// lobby's.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/Panel.h"
#include "lobby/cards/CardInventoryWrapper.h"

namespace scenes {

class CardTileLook : public engine::Behaviour {
public:
    // Designer wiring.
    // The tile, the object whose pictures make the rarity frame, the outline and the tile's group.
    void Configure(lobby::CardInventoryWrapper* tile, engine::GameObject* rarityFrame, framework::Panel* selectedOutline,
                   engine::CanvasGroup* group);

protected:
    void LateUpdate() override;

private:
    engine::Ref<lobby::CardInventoryWrapper> _tile;
    std::vector<engine::Ref<engine::Image>> _rarityFrame;
    engine::Ref<framework::Panel> _selectedOutline;
    engine::Ref<engine::CanvasGroup> _group;
};

}  // namespace scenes
