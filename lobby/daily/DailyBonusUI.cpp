/*
 * Sums up the daily bonus cycle in a caption and lets a take press through only for the offered
 * day while its reward is untaken. Until Init has stored the day count it is 0, and every press is
 * dropped.
 */
#include "lobby/daily/DailyBonusUI.h"

#include <string>

#include "data/economy/DailyBonusConfig.h"
#include "economy/timed/DailyBonusHandler.h"
#include "progress/Progress.h"

namespace lobby {

void DailyBonusUI::Init() { _daysCount = static_cast<int>(data::DailyBonusConfig::Instance().Days().size()); }

void DailyBonusUI::UpdateVisual() {
    auto* caption = _caption.TryGet();
    if (!caption) return;
    // The index counts from 0 and the caption from 1, so index 2 is written as day 3.
    std::string text = "Daily bonus: day " +
                       std::to_string(economy::DailyBonusHandler::ActiveDayIndex() + 1) + " of " +
                       std::to_string(_daysCount);
    if (progress::Progress::Instance()->dailyBonus.isTakedReward) text += ", taken";
    caption->SetText(text);
}

void DailyBonusUI::ClickTakeReward(int dayIndex) {
    if (dayIndex < 0 || dayIndex >= _daysCount) return;
    if (dayIndex != economy::DailyBonusHandler::ActiveDayIndex()) return;
    if (progress::Progress::Instance()->dailyBonus.isTakedReward) return;
    onClickTakeReward.Invoke(dayIndex);
}

}  // namespace lobby
