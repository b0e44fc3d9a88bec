#pragma once
// A floating text of a pooled queue (damage numbers over a card): a text shown for a while, then hidden
// and returned to its pool.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/objects/ItemForObjectPoolVisualizer.h"

namespace framework {

class ItemTextPoolVisualize : public ItemForObjectPoolVisualizer {
public:
    void SetTextField(engine::Text* txt) { _txt = txt; }
    engine::RectTransform* RectTransform() const { return _rectTransform.TryGet(); }
    void SetText(const std::string& text) { _txt->SetText(text); }

    void Awake() override { _rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Text> _txt;
};

}  // namespace framework
