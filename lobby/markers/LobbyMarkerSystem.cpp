/*
 * Works out which tab buttons have something waiting and switches their markers to match. The
 * constructor looks up the marker of each tab button once and keeps it. Check then computes the
 * states from the saved progress, the economy handlers and the season model, and Refresh runs
 * Check and passes the results to the markers. A tab without a marker still has its state
 * computed, so IsActive can answer for it.
 */
#include "lobby/markers/LobbyMarkerSystem.h"

#include "economy/missions/DailyMissionsHandler.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "framework/ui/CustomButton.h"
#include "lobby/hub/LobbyUI.h"
#include "lobby/seasons/SeasonModel.h"
#include "progress/Progress.h"

namespace lobby {

namespace {

// The only season the lobby shows.
constexpr int SEASON_INDEX = 0;

// Follows the path from tab entry to button to marker. A tab without a button gives null, which
// Refresh later skips; the entry itself is dereferenced unchecked, so the category must exist in
// the controller.
template <class TController>
framework::AbstractMarker* MarkerOf(TController& controller, typename TController::Categories category) {
    framework::CustomButton* button = controller.CategoriesButtons().Item(category)->Button();
    return button ? static_cast<framework::AbstractMarker*>(button->Marker()) : nullptr;
}

}  // namespace

LobbyMarkerSystem::LobbyMarkerSystem(LobbyUI& ui) : _seasonModel(std::make_unique<SeasonModel>(SEASON_INDEX)) {
    auto& main = ui.MainCategoriesController();
    auto& bonuses = ui.BonusesCategoriesController();
    using Main = MainCategoriesController::Categories;
    using Bonuses = BonusesCategoriesController::Categories;
    // Every Markers value needs its line here, even if the marker found is null: Refresh reads the
    // map with at(), which throws on a missing key.
    _markers[Markers::PremiumShopCategory] = MarkerOf(main, Main::Shop);
    _markers[Markers::SeasonsCategory] = MarkerOf(main, Main::Seasons);
    _markers[Markers::BonusesCategory] = MarkerOf(main, Main::DailyBonus);
    _markers[Markers::Bonuses_DailyBonusCategory] = MarkerOf(bonuses, Bonuses::DailyBonus);
    _markers[Markers::Bonuses_DailyMissionsCategory] = MarkerOf(bonuses, Bonuses::DailyMissions);
    // Gives each value an inactive state, so IsActive can be asked before the first Check.
    for (Markers marker : engine::Enum<Markers>::Values()) _markersDatas[marker] = MarkerData{};
}

// Defined here because the header only declares SeasonModel, and unique_ptr needs the complete
// type to delete it.
LobbyMarkerSystem::~LobbyMarkerSystem() = default;

bool LobbyMarkerSystem::IsExistMarkerPremiumShopCategory() {
    return economy::FortuneWheelHandler::IsExistFreeSpin() ||
           !progress::Progress::Instance()->premiumShop.isPurchasedFreeCards;
}

bool LobbyMarkerSystem::IsExistMarkerDailyBonus() { return !progress::Progress::Instance()->dailyBonus.isTakedReward; }

// The first mission with a reward to take settles the answer; the main mission is asked only when
// no other has one.
bool LobbyMarkerSystem::IsExistMarkerDailyMissions() {
    for (const auto& model : economy::DailyMissionsHandler::GetModels())
        if (model->IsCanTakeReward()) return true;
    return economy::DailyMissionsHandler::MainDailyMissionModel().IsCanTakeReward();
}

void LobbyMarkerSystem::Check() {
    // Computed once because each result feeds its own sub-tab and the parent tab. With the daily
    // bonus taken and a mission reward ready, the values are false and true: the bonuses tab and
    // the missions sub-tab light up, the daily bonus sub-tab stays dark.
    const bool dailyBonus = IsExistMarkerDailyBonus();
    const bool dailyMissions = IsExistMarkerDailyMissions();
    _markersDatas[Markers::PremiumShopCategory].isActive = IsExistMarkerPremiumShopCategory();
    _markersDatas[Markers::SeasonsCategory].isActive = _seasonModel->IsExistRewardsToCanTakes();
    _markersDatas[Markers::BonusesCategory].isActive = dailyBonus || dailyMissions;
    _markersDatas[Markers::Bonuses_DailyBonusCategory].isActive = dailyBonus;
    _markersDatas[Markers::Bonuses_DailyMissionsCategory].isActive = dailyMissions;
}

void LobbyMarkerSystem::Refresh() {
    Check();
    // The state is passed on when false too, which turns off a marker whose reward has been taken.
    for (Markers marker : engine::Enum<Markers>::Values())
        if (auto* shown = _markers.at(marker).TryGet()) shown->SwitchTo(_markersDatas.at(marker).isActive);
}

}  // namespace lobby
