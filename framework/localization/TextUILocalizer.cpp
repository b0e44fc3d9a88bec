/*
 * Awake subscribes to language changes and Start does the first fill, both through Localize, which
 * looks up each entry, converts its case and sets the label.
 */
#include "framework/localization/TextUILocalizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/localization/Localizer.h"
#include "framework/localization/TextCase.h"

namespace framework {

void TextUILocalizer::Awake() {
    Own(Localizer::OnChanged().Subscribe([this](Languages) { Localize(); }));
}

void TextUILocalizer::Localize() {
    for (auto& data : _datas) {
        if (data.key.empty()) {
            engine::Log::Error("TextUILocalizer Undefined Key in gameObject: " + gameObject()->name());
            continue;
        }
        auto* text = data.text.TryGet();
        if (!text) continue;
        // A key without a text comes back as "", so the label is blanked, not left with its old
        // text.
        auto value = Localizer::Localize(data.key);
        if (data.cases == Cases::Upper) value = TextCase::ToUpper(value);
        if (data.cases == Cases::Lower) value = TextCase::ToLower(value);
        text->SetText(std::move(value));
    }
}

}  // namespace framework
