#pragma once
// The icon of any enum value that the chest screens show (a chest kind, a price's resource, a possible
// reward), loaded for an image; a value without an icon shows none.
#include <memory>

#include "engine/ui/Sprite.h"
#include "framework/containers/EnumValue.h"
#include "progress/models/ProxyData.h"

namespace lobby {

inline std::shared_ptr<engine::Sprite> LoadIcon(const framework::EnumValue& value) {
    const auto path = progress::ProxyData::GetSprite(value);
    return path && !path->empty() ? engine::Sprite::Load(*path) : nullptr;
}

}  // namespace lobby
