#pragma once
// One view per value of an enum, of which one is shown at a time: the lobby's tabs and sub-tabs, a card's
// selection states, the battle screen's turn buttons. A switch hides every view in stored order (the target
// included), shows the target, records its key and raises onSwitched, also when the key is current.
// The key is looked up before anything is hidden: a switch to a key without a view fails with the
// dictionary's missing-key error and leaves every view as it was.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/containers/InspectorDictionary.h"

namespace framework {

template <class TEnum, class TView>
class ViewsManager {
public:
    engine::EventView<TEnum> OnSwitched() { return engine::EventView<TEnum>(onSwitched); }

    // Designer data: the view of each key, in stored order.
    void AddView(TEnum key, TView* view) { _views.AddEntry(key, engine::Ref<TView>(view)); }

    TView* Item(TEnum key) const { return _views.Item(key).Get(); }
    TView* operator[](TEnum key) const { return Item(key); }
    std::vector<TView*> Views() const {
        std::vector<TView*> out;
        for (auto& e : _views.Entries()) out.push_back(e.Value().Get());
        return out;
    }
    TEnum CurrentViewType() const { return _currentKey; }
    TView* Current() const { return Item(_currentKey); }

    void HideAll() {
        for (auto& e : _views.Entries()) e.Value()->Hide();
    }
    void SwitchTo(TEnum key) {
        TView* target = Item(key);
        HideAll();
        target->Show();
        _currentKey = key;
        onSwitched.Invoke(key);
    }

private:
    engine::Event<TEnum> onSwitched;
    InspectorDictionary<TEnum, engine::Ref<TView>> _views;
    TEnum _currentKey{};
};

}  // namespace framework
