#pragma once
// The base of a labelled settings control that reports its value: every change raises onChengeVal with
// the value, then writes it, rounded to one decimal place, into the optional label.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace framework {

// The label text of a value: one decimal place, ties to even, in the shortest form ("0.5", "1", "12.3").
std::string FormatParamValue(float value);

template <class T>
class UIParamValue : public engine::Behaviour {
public:
    // Named apart from the OnChengeVal(T) hook, which subclasses override.
    engine::EventView<T> OnChengeValEvent() { return engine::EventView<T>(onChengeVal); }

    void SetLabel(engine::Text* txtVal) { _txtVal = txtVal; }
    virtual void SetCurVal(T val) = 0;

protected:
    virtual void OnChengeVal(T newVal) {
        onChengeVal.Invoke(newVal);
        if (auto* label = _txtVal.TryGet()) label->SetText(FormatParamValue(static_cast<float>(newVal)));
    }

private:
    engine::Event<T> onChengeVal;
    engine::Ref<engine::Text> _txtVal;
};

}  // namespace framework
