#pragma once
// An icon and a value text side by side (a reward, a price), shown as a Panel.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"

namespace framework {

class ItemIcoValueUI : public Panel {
public:
    void Configure(engine::Image* ico, engine::Text* txt) {
        _ico = ico;
        _txt = txt;
    }
    void SetIco(std::shared_ptr<engine::Sprite> sprite) { _ico->SetSprite(std::move(sprite)); }
    void SetText(const std::string& text) { _txt->SetText(text); }

private:
    engine::Ref<engine::Image> _ico;
    engine::Ref<engine::Text> _txt;
};

}  // namespace framework
