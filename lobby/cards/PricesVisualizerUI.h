#pragma once
// A price made of several resource amounts, shown as one icon-and-number item per amount, with the model
// that answers whether the player can pay all of it. The merge panel shows the merge price with it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "framework/containers/EnumElementPair.h"
#include "framework/ui/IerarchyItems.h"
#include "framework/ui/ItemIcoValueUI.h"
#include "framework/utils/Sequence.h"
#include "progress/MergeSystem.h"

namespace lobby {

class PricesVisualizerUI : public engine::Behaviour {
public:
    // A price: its entries (a GameResources value and an amount each), fixed when made.
    class AbstractModel : public progress::MergeSystem::IPricesModel {
    public:
        // One shown entry: the resource's icon and the amount as text.
        struct ItemModel {
            std::shared_ptr<engine::Sprite> sprite;
            std::string text;
        };

        explicit AbstractModel(std::vector<framework::EnumElementPair<int>> prices) : _prices(std::move(prices)) {}

        const std::vector<framework::EnumElementPair<int>>& prices() const override { return _prices; }
        // Whether the player can pay every entry.
        bool IsEnought() const override = 0;
        virtual framework::Sequence<ItemModel> GetItemPriceModels() const = 0;

    private:
        std::vector<framework::EnumElementPair<int>> _prices;
    };

    // The saved purse against each entry in order; equal is enough, an empty price is always enough. An
    // entry that is not a GameResources value is an error (std::invalid_argument).
    class BasePriceModel : public AbstractModel {
    public:
        using AbstractModel::AbstractModel;
        bool IsEnought() const override;
        // The entries as icon and plain decimal amount ("80"), read when walked.
        framework::Sequence<ItemModel> GetItemPriceModels() const override;
    };

    // Designer wiring: the item template and the place-holder the items go under.
    framework::IerarchyItems<framework::ItemIcoValueUI>& Items() { return _items; }

    // Stores the model; draws nothing.
    void SetModel(const AbstractModel* model) { _model = model; }
    const AbstractModel* Model() const { return _model; }
    // Destroys every item, then makes one per entry of the model (none without a model).
    void UpdateVisual();

private:
    framework::IerarchyItems<framework::ItemIcoValueUI> _items;
    const AbstractModel* _model = nullptr;
};

}  // namespace lobby
