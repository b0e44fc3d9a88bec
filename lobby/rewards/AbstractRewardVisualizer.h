#pragma once
// The base of the small reward views that sit in list items and offers: one reward as a picture with "x"
// and the quantity, each kind (resource, chest, hero or spell card, hidden reward) drawn by a view of its
// own. Its Model, a reward kind and quantity, is what every reward view of the lobby is given; the daily
// missions make it too, so it is the economy's model.
#include <string>

#include "economy/rewards/RewardVisualizeModel.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"

namespace lobby {

class AbstractRewardVisualizer : public framework::Panel {
public:
    // The reward: its enum value, whose type tells the kind, and the quantity.
    using Model = economy::RewardVisualizeModel;

    // The enum type of the rewards this view shows.
    virtual const engine::EnumType* EnumType() const = 0;
    // Stores the model.
    virtual void SetModel(const Model& model) { _model = model; }
    // Writes the quantity.
    virtual void UpdateVisual() { SetQuantity(_model.quantity); }
    // "x" and the quantity.
    virtual void SetQuantity(int quantity);

    // Designer wiring.
    void SetTextQuantity(engine::Text* text) { _txtQuantity = text; }

    const Model& GetModel() const { return _model; }

protected:
    // Puts the model's icon (none for a reward without one) on the image.
    void ShowIco(engine::Image* image) const;

private:
    engine::Ref<engine::Text> _txtQuantity;
    Model _model;
};

}  // namespace lobby
