#include "framework/ui/BaseModal.h"

namespace framework {

void BaseModal::Awake() {
    if (auto* back = _btnBack.TryGet()) Own(back->onClick.Subscribe([this] { OnClickBack(); }));
    if (auto* shade = _btnShade.TryGet()) Own(shade->onClick.Subscribe([this] { OnClickBack(); }));
}

}  // namespace framework
