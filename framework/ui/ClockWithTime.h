#pragma once
// A countdown text shown as a Panel: a time span as the game's time-left text ("1d 5h", "12m 3s"), or
// any text.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"
#include "framework/utils/GameFuncs.h"

namespace framework {

class ClockWithTime : public Panel {
public:
    void SetText(engine::Text* txtTime) { _txtTime = txtTime; }
    void SetTime(TimeSpan timeSpan) { _txtTime->SetText(GameFuncs::GetStrTimeLeft(timeSpan)); }
    void SetTime(const std::string& strTime) { _txtTime->SetText(strTime); }

private:
    engine::Ref<engine::Text> _txtTime;
};

}  // namespace framework
