/*
 * Both buttons are optional, but must be set before Awake, which subscribes them just once.
 */
#include "framework/ui/BaseModal.h"

namespace framework {

void BaseModal::Awake() {
    if (auto* back = _btnBack.TryGet()) Own(back->OnClick().Subscribe([this] { OnClickBack(); }));
    if (auto* shade = _btnShade.TryGet()) Own(shade->OnClick().Subscribe([this] { OnClickBack(); }));
}

}  // namespace framework
