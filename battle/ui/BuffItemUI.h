#pragma once
// One buff icon on a hero card: the buff's picture, a bar of the turns it has left, and its animations.
// It is tied to its buff by the buff's id.
#include <memory>

#include "battle/ui/BuffItemAnimsUI.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/AmountBarUI.h"

namespace battle {

class BuffItemUI : public engine::Behaviour {
public:
    int InstantiateId() const { return _instantiateId; }
    framework::AmountBarUI* AmountBarUI() const { return _amountBarUI.Get(); }
    BuffItemAnimsUI* Anims() const { return _anims.Get(); }

    void Init(int instatiateId) { _instantiateId = instatiateId; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite) { _ico->SetSprite(std::move(sprite)); }

    // Designer wiring.
    void Configure(framework::AmountBarUI* amountBarUI, engine::Image* ico, BuffItemAnimsUI* anims) {
        _amountBarUI = amountBarUI;
        _ico = ico;
        _anims = anims;
    }

private:
    int _instantiateId = 0;
    engine::Ref<framework::AmountBarUI> _amountBarUI;
    engine::Ref<engine::Image> _ico;
    engine::Ref<BuffItemAnimsUI> _anims;
};

}  // namespace battle
