#include "lobby/shop/FormOfConfirmPurchaseModal.h"

namespace lobby {

void FormOfConfirmPurchaseModal::Awake() {
    BaseModal::Awake();
    if (auto* confirm = _btnConfirm.TryGet()) Own(confirm->OnClick().Subscribe([this] { Confirm(); }));
    if (auto* cancel = _btnCancel.TryGet()) Own(cancel->OnClick().Subscribe([this] { Cancel(); }));
}

void FormOfConfirmPurchaseModal::UpdateVisual() {
    if (auto* txt = _txt.TryGet()) txt->SetText(_model.purchaseName);
}

// Each action runs from a copy: an action may give the dialog its next model while it runs.
void FormOfConfirmPurchaseModal::Confirm() {
    if (const auto action = _model.onConfirmed) action();
}

void FormOfConfirmPurchaseModal::Cancel() {
    if (const auto action = _model.onCanceled) action();
}

}  // namespace lobby
