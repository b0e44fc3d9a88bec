/*
 * Writes a resource amount into its label and forwards the button's press as an event.
 */
#include "lobby/frame/ItemResource.h"

#include <string>

namespace lobby {

void ItemResource::SetValue(int value) { _txtValue->SetText(std::to_string(value)); }

void ItemResource::Awake() {
    if (auto* btn = _btn.TryGet()) Own(btn->OnClick().Subscribe([this] { onClickAdd.Invoke(); }));
}

}  // namespace lobby
