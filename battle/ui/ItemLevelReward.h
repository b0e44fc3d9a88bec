#pragma once
// One reward row of the battle's result panel: the reward's icon, its text, and a warning panel shown when
// the reward is a chest and no chest slot is free.
#include "engine/core/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/ItemIcoValueUI.h"

namespace battle {

class ItemLevelReward : public framework::ItemIcoValueUI {
public:
    framework::AbstractPanel* Warning() const { return _pnlWarning.Get(); }

    // Designer wiring.
    void SetWarning(framework::AbstractPanel* panel) { _pnlWarning = panel; }

private:
    engine::Ref<framework::AbstractPanel> _pnlWarning;
};

}  // namespace battle
