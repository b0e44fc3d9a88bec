// Plain bodies of the spell buttons and the spell row for the targeting's tests, used only while the real
// ones are not part of the build: each set steps aside as soon as its own source file exists.
#include "battle/visuals/CardSpellsVisualizerUI.h"

namespace battle {

#if !__has_include("battle/ui/BaseSpellButton.cpp")
void BaseSpellButton::Init(SpellModel& model) { _model = &model; }
void BaseSpellButton::OnDestroy() {}
#endif

#if !__has_include("battle/ui/ActiveToTargetSpellButton.cpp")
void ActiveToTargetSpellButton::Init(SpellModel& model) { BaseSpellButton::Init(model); }
bool ActiveToTargetSpellButton::IsDragging() const {
    auto* drag = _drag.TryGet();
    return drag && drag->IsDragging();
}
void ActiveToTargetSpellButton::StartDrag() {
    _prevSiblingIndex = transform()->GetSiblingIndex();
    if (auto* drag = _drag.TryGet()) drag->StartDrag();
}
void ActiveToTargetSpellButton::EndDrag() {
    if (auto* drag = _drag.TryGet()) drag->EndDrag();
}
framework::IOnlyEventsDragElementUI& ActiveToTargetSpellButton::DragEvents() const { return *_drag.Get(); }
#endif

#if !__has_include("battle/visuals/CardSpellsVisualizerUI.cpp")
void CardSpellsVisualizerUI::Init(HeroCard&) {
    _activeToTargetSpells.DestroyAll();
    _passiveSpells.DestroyAll();
}
framework::Sequence<BaseSpellButton*> CardSpellsVisualizerUI::Spells() const {
    std::vector<BaseSpellButton*> out;
    for (auto* b : _activeToTargetSpells.Items()) out.push_back(b);
    for (auto* b : _passiveSpells.Items()) out.push_back(b);
    return framework::Sequence<BaseSpellButton*>::From(out);
}
#endif

}  // namespace battle
