#pragma once
// The lobby's "Online: N" label. The number is made up, nothing is fetched: a uniform draw from the
// designer's range (its maximum excluded), drawn anew every `_frames` fixed steps, and at once when the
// label is created.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"
#include "framework/utils/NumberRange.h"
#include "framework/utils/RepeatersFramesToAction.h"

namespace lobby {

class OnlineUsersCounterVisualizer : public framework::Panel {
public:
    // Designer wiring and values.
    void SetText(engine::Text* text) { _txt = text; }
    void SetUsersCountRange(framework::NumberRange<int> range) { _usersCountRange = range; }
    void SetFrames(int frames) { _frames = frames; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Refresh();

    engine::Ref<engine::Text> _txt;
    framework::NumberRange<int> _usersCountRange;
    int _frames = 1;
    std::unique_ptr<framework::RepeatersFramesToAction> _repeaterAction;
    std::string _stringBuilder;
};

}  // namespace lobby
