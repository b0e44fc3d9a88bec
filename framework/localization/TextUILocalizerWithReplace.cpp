/*
 * Awake subscribes to language changes and Start does the first fill; each pass replaces in a
 * freshly looked-up text, so the placeholder is there again after a language change.
 */
#include "framework/localization/TextUILocalizerWithReplace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/localization/Localizer.h"

namespace framework {
namespace {
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches everywhere, and the loop below would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so replacing "*" with "**" ends after one pass.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

void TextUILocalizerWithReplace::Awake() {
    Own(Localizer::OnChanged().Subscribe([this](Languages) { Localize(); }));
}

void TextUILocalizerWithReplace::Localize() {
    for (auto& data : _datas) {
        if (data.key.empty()) {
            engine::Log::Error("TextUILocalizerWithReplace Undefined Key in gameObject: " + gameObject()->name());
            continue;
        }
        if (auto* text = data.text.TryGet())
            text->SetText(ReplaceAll(Localizer::Localize(data.key), data.replaceStrFrom, data.replaceStrTo));
    }
}

}  // namespace framework
