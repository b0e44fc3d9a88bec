/*
 * Compares a price with the saved resources and draws it as a list of items. The view keeps a bare
 * pointer to the model, which must therefore outlive its use here.
 */
#include "lobby/cards/PricesVisualizerUI.h"

#include "data/enums/GameResources.h"
#include "progress/Progress.h"
#include "progress/models/ProxyData.h"

namespace lobby {

bool PricesVisualizerUI::BasePriceModel::IsEnought() const {
    const auto& game = progress::Progress::Instance()->game;
    // Stops at the first entry that falls short: for a price of 80, holding 80 passes and 79
    // fails.
    for (const auto& price : prices())
        if (game.GetResource(price.Current().As<data::GameResources>()) < price.value) return false;
    return true;
}

framework::Sequence<PricesVisualizerUI::AbstractModel::ItemModel> PricesVisualizerUI::BasePriceModel::GetItemPriceModels()
    const {
    const BasePriceModel* self = this;
    return framework::Sequence<ItemModel>::Whole([self] {
        std::vector<ItemModel> out;
        for (const auto& price : self->prices()) {
            const auto path = progress::ProxyData::GetSprite(price.Current());
            // An entry without an icon path keeps its amount and gets a null sprite.
            out.push_back({path && !path->empty() ? engine::Sprite::Load(*path) : nullptr, std::to_string(price.value)});
        }
        return out;
    });
}

void PricesVisualizerUI::UpdateVisual() {
    // Cleared before the model check, so a null model leaves an empty list.
    _items.DestroyAll();
    if (!_model) return;
    for (const auto& item : _model->GetItemPriceModels()) {
        framework::ItemIcoValueUI* view = _items.CreateNewItem();
        view->SetIco(item.sprite);
        view->SetText(item.text);
    }
}

}  // namespace lobby
