#pragma once
// The lobby's hub: the one behaviour that ties the lobby together. It owns no screen: every panel, dialog
// and tab controller is a scene object listed by LobbyUI; the hub hears their events, decides what happens
// and calls the panels, the saved progress and the economy's services.
//
// The start, once before the first frame: the lobby load is counted, the Battle tab opened (through the
// main tabs' click road, so a chest flight refuses it like a tap), one waiting chest sent to a slot, the
// markers refreshed, the lobby music started with a 1.2 s fade, the offer pop-up rule run, and onStarted
// raised.
//
// Everything the player wins or buys here enters the progress by one road and is shown at once: a chest
// is opened on the spot (every chest of a reward is rolled and entered when the reward is taken; only the
// showing waits for the unboxing views to close), any other reward is entered and shown by the reward view.
// A grant that several screens relay (one offer shown by two widgets) is presented once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/chests/ChestRewardHandler.h"
#include "economy/missions/AbstractDailyMissionModel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/containers/EnumValue.h"
#include "lobby/cards/CardInventoryWrapper.h"
#include "lobby/cards/ItemCardPlaceBattleDeckUI.h"
#include "lobby/chests/ChestsController.h"
#include "lobby/hub/LobbyUI.h"
#include "lobby/markers/LobbyMarkerSystem.h"
#include "lobby/rewards/RewardVisualizer.h"
#include "lobby/seasons/SeasonStagePlace.h"
#include "lobby/tabs/IReadOnlyCategory.h"
#include "lobby/tabs/MainCategoriesController.h"
#include "lobby/tabs/CardsCategoriesController.h"
#include "lobby/tabs/CardsTypesCategoriesController.h"
#include "lobby/tabs/BonusesCategoriesController.h"
#include "lobby/tutorial/LobbySceneTutorial.h"
#include "progress/MergeSystem.h"

namespace data {
class AbstractPurchaseProduct;
enum class Chests;
enum class GameResources;
}  // namespace data

namespace progress {
class AbstractCardModel;
class SpellDataModel;
}  // namespace progress

namespace lobby {

class PremiumShopOfferObject;
namespace SlotsBoxUnlocking {
class ItemSlotBoxUnlocking;
}

class LobbyController : public engine::Behaviour {
public:
    LobbyController();
    ~LobbyController() override;

    engine::EventView<> OnStarted() { return engine::EventView<>(onStarted); }

    // The tab controllers, read-only (the lobby lessons watch them).
    IReadOnlyCategory<MainCategoriesController::Categories>& MainCategories() const;
    IReadOnlyCategory<CardsCategoriesController::Categories>& CardsCategories() const;
    IReadOnlyCategory<CardsTypesCategoriesController::Categories>& CardsTypesCategories() const;

    // Designer wiring.
    void SetUI(LobbyUI* ui) { _ui = ui; }
    void SetChestsController(ChestsController* controller) { _chestsController = controller; }
    void SetLobbySceneTutorial(LobbySceneTutorial* tutorial) { _lobbySceneTutorial = tutorial; }

    LobbyMarkerSystem* MarkerSystem() const { return _markerSystem.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    using MainTab = MainCategoriesController::Categories;
    using CardsTab = CardsCategoriesController::Categories;
    using BonusesTab = BonusesCategoriesController::Categories;
    using CardsKind = CardsTypesCategoriesController::Categories;

    void Init();
    LobbyUI& UI() const;
    void UpdateTopPanel();

    // Tabs.
    void MainCategories_OnClick(MainTab category);
    void MainCategories_OnChanging(MainTab category);
    void CardsCategories_OnChanging(CardsTab category);
    void BonusesCategories_OnChanging(BonusesTab category);
    void CardsTypesCategories_OnChanging(CardsKind category);
    void ShowHeroesInventory();
    void ShowSpellsInventory();
    void RedrawInventoryAndSelectFirst();

    // The card collection.
    void OnClickItemCardsInventory(CardInventoryWrapper& wrapper);
    void OnClickUpgrade(progress::AbstractCardModel& card);
    void CardInfo_OnClickSpellInfo(const progress::SpellDataModel& spell);
    void OnClickBattleDeckPlace(ItemCardPlaceBattleDeckUI& place, bool isSpellRow);
    void OnClickMergePlace();
    void OnMergeCardChosen(int instanceId);
    void OnClickButtonMerge();
    void MergeSystem_OnPlaced(progress::Card& card, int index);
    void MergeSystem_OnRemoveFromMerge(progress::Card* card, int index);
    void MergeSystem_OnCompletedMerge(progress::Card& card);
    void OnClickBattle();

    // Profile.
    void ShowStatistics();
    void OnIcoChanged();
    void OnNameChanged();

    // Rewards and purchases.
    void GetReward(const framework::EnumValue& kind, int quantity);
    void ShowReward(const RewardVisualizer::Model& model);
    // Rolls one chest and enters its contents; the view models of what it gave.
    std::vector<RewardVisualizer::Model> RollChest(data::Chests chestType);
    void ShowUnboxing(data::Chests chestType, std::vector<RewardVisualizer::Model> rewards);
    void OpenChest(data::Chests chestType);
    void OpenChests(const std::vector<data::Chests>& chestTypes, std::function<void()> onCompleted);
    engine::Coroutine ShowUnboxingsInTurn(std::vector<std::pair<data::Chests, std::vector<RewardVisualizer::Model>>> unboxings,
                                          std::function<void()> onCompleted);
    void VisualizeArrRewards(std::vector<RewardVisualizer::Model> models);
    void ShowNextReward();

    void DailyBonus_onClickTakeReward(int dayIndex);
    void DailyBonusHandler_onGetRewardFromtDay(int dayIndex);
    void DailyMissions_onClickTakeReward(int missionIndex);
    void DailyMissions_onClickTakeReward_MainMission(economy::AbstractDailyMissionModel& model);
    void DailyMissionsHandler_onTakedReward(economy::AbstractDailyMissionModel& model);
    void GrantMissionReward(economy::AbstractDailyMissionModel& model);
    void FortuneWheel_onRun();
    void FortuneWheel_onDrop(const framework::EnumValue& kind, int quantity);
    void Seasons_onClickTake(const SeasonStagePlace::Model& model);
    void SlotsBoxUnlocking_onClickOpen(SlotsBoxUnlocking::ItemSlotBoxUnlocking& item);
    void PremiumShop_onClickBuy(PremiumShopOfferObject& offer);
    void PremiumShop_onClickInfo(PremiumShopOfferObject& offer);
    void OnEnrolledToProgress(const data::AbstractPurchaseProduct& product);
    void PresentGrant(const data::AbstractPurchaseProduct& product);
    void OnNoEnoughResources(data::GameResources resource, int missing);
    void OnNoEnoughCards(const framework::EnumValue& card, int missing);
    void TopPanel_OnClickAdd(data::GameResources resource);
    void OpenShopResources();
    bool CheckVisualizeOffers();
    void ShowOfferPopUp();

    engine::Event<> onStarted;
    engine::Ref<LobbyUI> _ui;
    engine::Ref<ChestsController> _chestsController;
    engine::Ref<LobbySceneTutorial> _lobbySceneTutorial;
    progress::MergeSystem _mergeSystem;
    std::unique_ptr<LobbyMarkerSystem> _markerSystem;
    engine::Ref<ItemCardPlaceBattleDeckUI> _tItemPlace;
    engine::Ref<CardInventoryWrapper> _lastSelectCardInventoryWrapper;

    // The subscriptions that follow the hub's enabled state, and the grant of mission rewards it puts in
    // place meanwhile.
    std::vector<engine::ScopedSubscription> _enabledSubscriptions;
    // The reward sequence: the models still to show, the one shown last, and its hold on the view's hide.
    std::vector<RewardVisualizer::Model> _rewardsToShow;
    int _rewardShown = -1;
    engine::ScopedSubscription _rewardSequenceStep;
    // The grant presented last (product id and its grant count): a second relay of it is not presented.
    std::optional<std::pair<int, int>> _presentedGrant;
};

}  // namespace lobby
