/*
 * Keeps a chosen index into a list of options, shows that option in the caption and builds the
 * open list from temporary objects. A click toggles between Show and Hide; an item's button closes
 * the list and passes its index to SetValue, which clamps it, refreshes the caption and notifies
 * on a change. The button handlers reach the dropdown through a Ref, so they do nothing once it is
 * gone.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

int Dropdown::Clamp(int v) const {
    if (_options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    // A shorter list may pull the value down, without raising onValueChanged: value 4 becomes 2
    // when three options are left.
    _value = Clamp(_value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    // Appending cannot push the value out of range, so it is not clamped again.
    for (auto& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int v) {
    _value = Clamp(v);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    v = Clamp(v);
    // Compared after clamping, so with three options and a value of 2, asking for 9 raises
    // nothing.
    if (v == _value) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // Indexing relies on _value being in range whenever there are options, so code that shrinks
    // the list must correct the value before calling this.
    const OptionData* o = _options.empty() ? nullptr : &_options[static_cast<std::size_t>(_value)];
    if (auto* c = _caption.TryGet()) c->SetText(o ? o->text : std::string());
    if (auto* i = _captionImage.TryGet()) {
        i->SetSprite(o ? o->image : nullptr);
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

namespace {
GameObject* MakeOverlay(const std::string& name, GameObject* parent, int order) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    go->AddComponent<GraphicRaycaster>();
    return go;
}
}  // namespace

void Dropdown::Show() {
    if (isExpanded() || !isActiveAndEnabled()) return;
    auto* self = dynamic_cast<RectTransform*>(transform());
    auto* root = GetComponentInParent<Canvas>();
    if (!self || !root) return;
    Ref<Dropdown> me(this);
    World::BuildScope scope;

    // The blocker goes under the root canvas to stretch over all of it, and one order below the
    // list so that it does not cover the items.
    auto* blocker = MakeOverlay("Blocker", root->rootCanvas()->gameObject(), LIST_SORTING_ORDER - 1);
    static_cast<RectTransform*>(blocker->transform())->Stretch();
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    // The list's handlers live as long as its buttons, which Hide destroys.
    auto* blockerButton = blocker->AddComponent<Button>();
    blockerButton->Own(blockerButton->OnClick() += [me] {
        if (auto* d = me.TryGet()) d->Hide();
    });
    _blocker = blocker;

    const float h = _itemHeight > 0 ? _itemHeight : self->size().y;
    auto* list = MakeOverlay("Dropdown List", gameObject(), LIST_SORTING_ORDER);
    auto* lrt = static_cast<RectTransform*>(list->transform());
    // Anchored along the dropdown's lower edge with its pivot at its own top, the list hangs below
    // the dropdown; three options of height 40 make it 120 high.
    lrt->SetAnchors({0, 0}, {1, 0});
    lrt->SetPivot({0.5f, 1});
    lrt->SetSizeDelta({0, h * static_cast<float>(_options.size())});
    lrt->SetAnchoredPosition({0, 0});
    list->AddComponent<Image>()->SetColor({0.95f, 0.95f, 0.95f, 1});
    Text* caption = _caption.TryGet();
    for (std::size_t i = 0; i < _options.size(); ++i) {
        auto* item = GameObject::CreateWith<RectTransform>(
            "Item " + std::to_string(i) + ": " + _options[i].text, list);
        auto* irt = static_cast<RectTransform*>(item->transform());
        irt->SetAnchors({0, 1}, {1, 1});
        irt->SetPivot({0.5f, 1});
        irt->SetSizeDelta({0, h});
        // Items stack downwards from the list's top edge: at a height of 40, item 2 starts at -80.
        irt->SetAnchoredPosition({0, -h * static_cast<float>(i)});
        item->AddComponent<Image>()->SetColor(static_cast<int>(i) == _value ? Color{0.8f, 0.87f, 1, 1}
                                                                            : Color::White());
        const int index = static_cast<int>(i);
        auto* itemButton = item->AddComponent<Button>();
        itemButton->Own(itemButton->OnClick() += [me, index] {
            if (auto* d = me.TryGet()) {
                // Closed before the value is set, so onValueChanged handlers find isExpanded
                // false. Choosing the current option just closes the list.
                d->Hide();
                d->SetValue(index);
            }
        });
        auto* label = GameObject::CreateWith<RectTransform>("Item Label", item);
        static_cast<RectTransform*>(label->transform())->Stretch(10, 0, 10, 0);
        auto* t = label->AddComponent<Text>();
        t->SetText(_options[i].text);
        t->SetAlignment(TextAnchor::MiddleLeft);
        t->SetFontSize(caption ? caption->fontSize() : 14);
        t->SetColor(caption ? caption->color() : Color::Black());
    }
    _list = list;
}

void Dropdown::Hide() {
    // The blocker is not a child of the dropdown, so it would outlive it if not destroyed here.
    // Resetting both references makes isExpanded false at once and a second call harmless.
    if (auto* l = _list.TryGet()) World::Current().Destroy(l);
    if (auto* b = _blocker.TryGet()) World::Current().Destroy(b);
    _list.Reset();
    _blocker.Reset();
}

}  // namespace engine
