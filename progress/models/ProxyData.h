#pragma once
// The icon that reward, price and shop views show for any enum value: a resource, a chest kind, a card
// reward not drawn yet, the season points, a language, or a card of either kind. Another value has none.
#include <optional>
#include <string>

#include "framework/containers/EnumValue.h"

namespace progress {

class ProxyData {
public:
    ProxyData() = delete;

    // The sprite path of the value's icon, or none (the view then shows no icon).
    static std::optional<std::string> GetSprite(const framework::EnumValue& value);
};

}  // namespace progress
