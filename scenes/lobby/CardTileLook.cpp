/*
 * Polls the tile every late update and recolours the images gathered by Configure, so a changed
 * card shows without any notification.
 */
#include "scenes/lobby/CardTileLook.h"

#include "data/configs/RarityConfig.h"

namespace scenes {

void CardTileLook::Configure(lobby::CardInventoryWrapper* tile, engine::GameObject* rarityFrame) {
    _tile = tile;
    _rarityFrame.clear();
    for (engine::Image* image : rarityFrame->GetComponentsInChildren<engine::Image>()) _rarityFrame.emplace_back(image);
}

void CardTileLook::LateUpdate() {
    auto* tile = _tile.TryGet();
    // With no tile or no card, the images keep their last colour.
    if (!tile || !tile->CardModel()) return;
    const engine::Color color = data::RarityConfig::Instance().Get(tile->CardModel()->Data().Rarity()).color;
    for (const auto& frame : _rarityFrame)
        if (auto* image = frame.TryGet()) image->SetColor(color);
}

}  // namespace scenes
