#pragma once
// One number of a spell in its panel: its caption and its value.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace lobby {

class SpellInfoStatUI : public engine::Behaviour {
public:
    // Designer wiring.
    void Configure(engine::Text* caption, engine::Text* value) {
        _caption = caption;
        _value = value;
    }

    void Init(const std::string& caption, const std::string& value);

    engine::Text* Caption() const { return _caption.TryGet(); }
    engine::Text* Value() const { return _value.TryGet(); }

private:
    engine::Ref<engine::Text> _caption;
    engine::Ref<engine::Text> _value;
};

}  // namespace lobby
