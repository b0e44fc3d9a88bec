/*
 * Picks one entry of the configured backgrounds when the object awakes and loads its sprite into
 * the image.
 */
#include "lobby/frame/AutoSetterRandomBackground.h"

#include "data/configs/ImagesConfig.h"
#include "engine/ui/Sprite.h"
#include "framework/utils/CustomExtensions.h"

namespace lobby {

void AutoSetterRandomBackground::Awake() {
    const auto& background =
        framework::CustomExtensions::Random(data::ImagesConfig::Instance().Backgrounds());
    _img->SetSprite(engine::Sprite::Load(background.Image()));
}

}  // namespace lobby
