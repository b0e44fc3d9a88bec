#include "scenes/lobby/CardTileLook.h"

#include "data/configs/RarityConfig.h"

namespace scenes {

void CardTileLook::Configure(lobby::CardInventoryWrapper* tile, engine::GameObject* rarityFrame,
                             framework::Panel* selectedOutline, engine::CanvasGroup* group) {
    _tile = tile;
    _rarityFrame.clear();
    for (engine::Image* image : rarityFrame->GetComponentsInChildren<engine::Image>()) _rarityFrame.emplace_back(image);
    _selectedOutline = selectedOutline;
    _group = group;
}

void CardTileLook::LateUpdate() {
    auto* tile = _tile.TryGet();
    if (!tile) return;
    const auto& model = tile->CardModel();
    if (model) {
        const engine::Color color = data::RarityConfig::Instance().Get(model->Data().Rarity()).color;
        for (const auto& frame : _rarityFrame)
            if (auto* image = frame.TryGet()) image->SetColor(color);
    }
    using Selected = lobby::CardInventoryWrapperSelectedStates::SelectedStates;
    if (auto* outline = _selectedOutline.TryGet()) {
        const bool selected = tile->ViewSelectedStates().Current() == Selected::Selected;
        if (selected != outline->IsShowed()) outline->SwitchTo(selected);
    }
    using Used = lobby::CardInventoryWrapperUsedStates::UsedStates;
    if (auto* group = _group.TryGet()) group->SetAlpha(tile->ViewUsedStates().Current() == Used::Used ? 0.5f : 1.f);
}

}  // namespace scenes
