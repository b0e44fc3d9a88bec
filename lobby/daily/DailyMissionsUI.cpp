/*
 * Counts the day's missions into a caption and passes take presses on as events. Row presses are
 * bounded by the row count that Init stores, so before Init each one is dropped. The caption does
 * not use that number: it counts the models afresh at every redraw.
 */
#include "lobby/daily/DailyMissionsUI.h"

#include <string>

#include "economy/missions/DailyMissionsHandler.h"
#include "engine/core/NumberText.h"

namespace lobby {

void DailyMissionsUI::Init() { _rowsCount = economy::DailyMissionsHandler::GetModels().Count(); }

void DailyMissionsUI::UpdateVisual() {
    auto* caption = _caption.TryGet();
    if (!caption) return;
    int completed = 0;
    int taken = 0;
    int count = 0;
    for (const auto& model : economy::DailyMissionsHandler::GetModels()) {
        ++count;
        // The two counts are independent: a mission both completed and taken adds one to each.
        completed += model->IsCompleted() ? 1 : 0;
        taken += model->IsTakedReward() ? 1 : 0;
    }
    const auto& main = economy::DailyMissionsHandler::MainDailyMissionModel();
    std::string text = "Daily missions: " + std::to_string(completed) + " of " + std::to_string(count) +
                       " completed, " + std::to_string(taken) + " taken; main mission " +
                       engine::NumberText(main.Current()) + "/" + engine::NumberText(main.Target());
    if (main.IsTakedReward()) text += ", main reward taken";
    caption->SetText(text);
}

void DailyMissionsUI::ClickTakeReward(int missionIndex) {
    if (missionIndex < 0 || missionIndex >= _rowsCount) return;
    onClickTakeReward.Invoke(missionIndex);
}

// The main mission has no row index, so its event carries the model itself, fetched at the press.
void DailyMissionsUI::ClickTakeRewardMainMission() {
    onClickTakeReward_MainMission.Invoke(economy::DailyMissionsHandler::MainDailyMissionModel());
}

}  // namespace lobby
