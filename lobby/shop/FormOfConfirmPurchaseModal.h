#pragma once
// The dialog that asks the player to confirm a purchase paid in a resource. It shows the purchase's name
// and runs the model's actions from its two buttons; it never hides itself, the actions decide.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"

namespace lobby {

class FormOfConfirmPurchaseModal : public framework::BaseModal {
public:
    struct Model {
        Model() = default;
        Model(std::string purchaseName_, std::function<void()> onConfirmed_,
              std::function<void()> onCanceled_)
            : onConfirmed(std::move(onConfirmed_)),
              onCanceled(std::move(onCanceled_)),
              purchaseName(std::move(purchaseName_)) {}

        std::function<void()> onConfirmed;
        std::function<void()> onCanceled;
        std::string purchaseName;
    };

    // Designer wiring.
    void SetCaption(engine::Text* text) { _txt = text; }
    void SetButtons(framework::CustomButton* confirm, framework::CustomButton* cancel) {
        _btnConfirm = confirm;
        _btnCancel = cancel;
    }

    // Only stores the model; it stays until the next one.
    void SetModel(Model model) { _model = std::move(model); }
    // Shows the purchase's name as it stands.
    void UpdateVisual();

    // The two buttons: each runs its action when the model has one.
    void Confirm();
    void Cancel();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> _txt;
    engine::Ref<framework::CustomButton> _btnConfirm;
    engine::Ref<framework::CustomButton> _btnCancel;
    Model _model;
};

}  // namespace lobby
