/*
 * Runs the lobby screen: it joins the saved progress, the economy handlers and the lobby's views,
 * and holds the rules that decide what a click leads to. Views raise events that are subscribed to
 * once in Init, and handlers change the progress and then redraw the views that depend on it.
 * Rewards from bonuses, missions, seasons and the wheel all go through GetReward, while shop
 * purchases come back through OnEnrolledToProgress after the product has been granted. Awake has
 * to run before OnEnable's handlers or Start, because they use the marker system that Init creates
 * last.
 */
#include "lobby/hub/LobbyController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "battle/level/BattleServices.h"
#include "battle/level/Logger.h"
#include "data/configs/GameResourcesConfig.h"
#include "data/economy/DailyBonusConfig.h"
#include "data/economy/PremiumShopConfig.h"
#include "data/economy/PurchaseConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/SeasonStagePlaces.h"
#include "economy/chests/ChestsSystem.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/shop/PurchasedOffersGrant.h"
#include "economy/timed/DailyBonusHandler.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/sound/SoundManager.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/GameFuncs.h"
#include "lobby/cards/BaseCardInfoModel.h"
#include "lobby/cards/BattleDeckActionModel.h"
#include "lobby/cards/BattleDeckAllUI.h"
#include "lobby/cards/CardInfoUI.h"
#include "lobby/cards/CardInventoryWrapper.h"
#include "lobby/cards/CardsInventorBattleDeckModel.h"
#include "lobby/cards/CardsInventorMergeModel.h"
#include "lobby/cards/CardsInventoryUI.h"
#include "lobby/cards/ChooseCardModalUI.h"
#include "lobby/cards/CollectedCardsUI.h"
#include "lobby/cards/HeroCardsInventorBaseModel.h"
#include "lobby/cards/ItemCardPlaceBattleDeckUI.h"
#include "lobby/cards/PricesVisualizerUI.h"
#include "lobby/cards/MergeCardsActionModel.h"
#include "lobby/cards/MergeCardsUI.h"
#include "lobby/cards/SpellCardsInventorBaseModel.h"
#include "lobby/cards/SpellCardsInventorBattleDeckModel.h"
#include "lobby/cards/SpellInfoAdvancedModal.h"
#include "lobby/cards/UndefinedCardInfoModel.h"
#include "lobby/chests/ChestsController.h"
#include "lobby/chests/ItemSlotBoxUnlocking.h"
#include "lobby/chests/SlotsBoxUnlockingUI.h"
#include "lobby/chests/UnlockBoxModal.h"
#include "lobby/daily/DailyBonusUI.h"
#include "lobby/daily/DailyMissionsUI.h"
#include "lobby/frame/TopPanelUI.h"
#include "lobby/hub/LobbyUI.h"
#include "lobby/markers/LobbyMarkerSystem.h"
#include "lobby/modals/LevelUpModal.h"
#include "lobby/profile/EditIcoModal.h"
#include "lobby/profile/EditNameModal.h"
#include "lobby/profile/PlayerEditModal.h"
#include "lobby/profile/PlayerStatisticsModal.h"
#include "lobby/profile/ProgressPlayerStatistics.h"
#include "lobby/rewards/UnboxingVisualizer.h"
#include "lobby/seasons/SeasonStagePlace.h"
#include "lobby/seasons/SeasonsUI.h"
#include "lobby/shop/FormOfConfirmPurchaseModal.h"
#include "lobby/shop/NotEnoughCardsModal.h"
#include "lobby/shop/NotEnoughResourcesModal.h"
#include "lobby/shop/OfferInfoModal.h"
#include "lobby/shop/PremiumShopOfferObject.h"
#include "lobby/shop/FortuneWheel.h"
#include "lobby/shop/PremiumShopUI.h"
#include "lobby/tutorial/LobbySceneTutorial.h"
#include "progress/Progress.h"
#include "progress/ProgressRewards.h"
#include "progress/models/CardsModelFactory.h"

namespace lobby {

using data::GameResources;
using framework::EnumValue;
using framework::SFXs;
using PremiumShopConfig = data::PremiumShopConfig;

namespace {

constexpr float MUSIC_FADE_SECONDS = 1.2f;
// Time between the wheel's drop event and the granting of its reward; the no-tap panel stays up
// for this long.
constexpr float WHEEL_REWARD_DELAY_SECONDS = 0.8f;
// Loads between two large-offer pop-ups. ShowOfferPopUp tests the load count against it, so 20, 40
// and 60 qualify, and the first load qualifies by a separate test.
constexpr int LARGE_OFFER_EVERY_LOADS = 20;
// The fewest cards each deck row may be left with.
constexpr int HERO_ROW_MIN_CAPACITY = 2;
constexpr int SPELL_ROW_MIN_CAPACITY = 0;

// Looks the progress up on each call instead of keeping a reference. Callbacks that run later,
// such as a modal's confirm button, call it again and so work on the progress that is current at
// that moment.
progress::Progress& Saved() { return *progress::Progress::Instance(); }

void PlaySFX(SFXs sfx) { framework::SoundManager::Instance()->PlayOneShotSFX(sfx); }

// The saved deck of a row of the deck page: the heroes' or the spell cards'.
progress::BattleDeck& DeckRow(progress::Progress& saved, bool isSpellRow) {
    // The result is a reference into the progress passed in, so edits go straight to that deck and
    // the reference must not be kept past that progress.
    if (isSpellRow) return saved.battleDeckSpellsCard;
    return saved.battleDeck;
}

// Clicks the inventory's first tile, when it has one.
bool ClickFirstTile(CardsInventoryUI& inventory) {
    // The inventory must have been redrawn for its current model before this call, or the tile
    // clicked belongs to the previous list. The false result lets OnClickBattleDeckPlace show an
    // empty state.
    const auto tiles = inventory.Items();
    if (tiles.empty()) return false;
    tiles.front()->SimulateClick();
    return true;
}

}  // namespace

LobbyController::LobbyController() = default;
// Defined here, where the included headers make the members' types complete; destroying a smart
// pointer such as the one filled by make_unique needs the complete type.
LobbyController::~LobbyController() = default;

// Dereferences _ui without a check, so it must be assigned before Awake, whose Init is the first
// to use it.
LobbyUI& LobbyController::UI() const { return *_ui; }

// Outside callers get the read-only interface of the tab controller. Switching tabs stays with
// this class, which goes through UI() to reach the full one.
IReadOnlyCategory<MainCategoriesController::Categories>& LobbyController::MainCategories() const {
    return UI().MainCategoriesController();
}
IReadOnlyCategory<CardsCategoriesController::Categories>& LobbyController::CardsCategories() const {
    return UI().CardsCategoriesController();
}
IReadOnlyCategory<CardsTypesCategoriesController::Categories>& LobbyController::CardsTypesCategories() const {
    return UI().CardsTypesCategoriesController();
}

// ---- lifecycle

void LobbyController::Awake() {
    // These events are read from the MergeSystem class, not from the _mergeSystem member, so the
    // handlers are not bound to one bench object. They are handed to Own and not to
    // _enabledSubscriptions, which OnDisable clears.
    Own(progress::MergeSystem::OnCompletedMerge().Subscribe(
        [this](progress::Card& card) { MergeSystem_OnCompletedMerge(card); }));
    Own(progress::MergeSystem::OnPlaced().Subscribe(
        [this](progress::Card& card, int index) { MergeSystem_OnPlaced(card, index); }));
    Own(progress::MergeSystem::OnRemoveFromMerge().Subscribe(
        [this](progress::Card* card, int index) { MergeSystem_OnRemoveFromMerge(card, index); }));
    // Init hands the saved player to the top panel, so it has to come before the panel is first
    // redrawn.
    Init();
    UpdateTopPanel();
}

void LobbyController::OnEnable() {
    // Subscriptions made here live in _enabledSubscriptions and last until OnDisable. Several of
    // them belong to sections of the current progress, so each enabling binds to the progress
    // loaded at that time.
    auto& saved = Saved();
    // A resource change can alter whether a card's upgrade is affordable, which is why the card
    // details and the collection are redrawn along with the top panel.
    _enabledSubscriptions.emplace_back(saved.game.OnChangeResources().Subscribe([this](GameResources) {
        UpdateTopPanel();
        UI().CardInfo().TryUpdateVisual();
        UI().CollectedCards().UpdateVisual();
    }));
    _enabledSubscriptions.emplace_back(saved.player.OnChangeExperience().Subscribe([this](int) { UpdateTopPanel(); }));
    _enabledSubscriptions.emplace_back(saved.player.OnLevelUp().Subscribe([this](int) { UpdateTopPanel(); }));
    _enabledSubscriptions.emplace_back(economy::DailyBonusHandler::OnGetRewardFromtDay().Subscribe(
        [this](int day) { DailyBonusHandler_onGetRewardFromtDay(day); }));
    _enabledSubscriptions.emplace_back(economy::DailyMissionsHandler::OnTakedReward().Subscribe(
        [this](economy::AbstractDailyMissionModel& model) { DailyMissionsHandler_onTakedReward(model); }));
    // The wheel handlers and the two reward handlers use _markerSystem unchecked. It exists from
    // the end of Init, so Awake must have completed before any of these events is raised.
    _enabledSubscriptions.emplace_back(
        economy::FortuneWheelHandler::OnAvailabled().Subscribe([this] { _markerSystem->Refresh(); }));
    _enabledSubscriptions.emplace_back(
        economy::FortuneWheelHandler::OnRunWheelEvent().Subscribe([this] { _markerSystem->Refresh(); }));
    // While the lobby is open a taken mission reward is the lobby's to grant: a chest opens on the spot.
    economy::DailyMissionsHandler::SetRewardGrant(
        [this](economy::AbstractDailyMissionModel& model) { GrantMissionReward(model); });
}

void LobbyController::OnDisable() {
    // The grant callback captures this, so it is replaced with an empty one before the lobby goes
    // away; otherwise a mission taken elsewhere could call into a controller that is gone.
    economy::DailyMissionsHandler::SetRewardGrant({});
    // Safe also at quit, when the progress and its records' events may be gone already.
    _enabledSubscriptions.clear();
}

void LobbyController::Start() {
    // ShowOfferPopUp, further down, reads the lobby's load count from the same Logger, so this
    // load has to be logged before it to be part of the count.
    battle::Logger::LogSceneLoad(battle::Scenes::Lobby);
    UI().MainCategoriesController().SimulateClick(MainTab::Battle);
    _chestsController->Check();
    _markerSystem->Refresh();
    auto* sound = framework::SoundManager::Instance();
    sound->PlayMusic(framework::Musics::Lobby, true);
    sound->MusicSmoothTurnOn(MUSIC_FADE_SECONDS);
    ShowOfferPopUp();
    // Raised last, so that listeners find the battle tab requested, the markers refreshed and the
    // start pop-up already decided.
    onStarted.Invoke();
}

// Meant to run once, from Awake. A second run would subscribe every handler again, and one click
// would then be handled twice, which for a purchase or an upgrade means doing it twice.
void LobbyController::Init() {
    LobbyUI& ui = UI();
    Own(_lobbySceneTutorial->OnNoTutorial().Subscribe([this] { UI().LevelUpModal().Check(); }));
    ui.Init();
    Own(ui.OnClickStatisticks().Subscribe([this] { ShowStatistics(); }));
    _chestsController->Init(&ui.SlotsBoxUnlocking());
    // There are two card detail panels, one inside the choose-card modal and one on the collection
    // page. Upgrade and spell-info clicks from both end in the same handlers, so a change to
    // OnClickUpgrade affects both places.
    CardInfoUI& chooseInfo = *ui.ChooseCardModal().CardInfo();
    Own(chooseInfo.OnClickUpgrade().Subscribe([this](CardModelPtr card) { OnClickUpgrade(*card); }));
    Own(chooseInfo.OnClickSpellInfo().Subscribe(
        [this](const progress::SpellDataModel& spell) { CardInfo_OnClickSpellInfo(spell); }));
    Own(ui.CardInfo().OnClickSpellInfo().Subscribe(
        [this](const progress::SpellDataModel& spell) { CardInfo_OnClickSpellInfo(spell); }));
    ui.TopPanel().Init(Saved().player);
    Own(ui.TopPanel().OnClickAdd().Subscribe([this](GameResources resource) { TopPanel_OnClickAdd(resource); }));
    Own(ui.PlayerEditModal().OnClickEditIco().Subscribe([this](const progress::IPlayerData*) {
        UI().EditIcoModal().Show();
        UI().EditIcoModal().UpdateVisual();
    }));
    Own(ui.PlayerEditModal().OnClickEditName().Subscribe(
        [this](const progress::IPlayerData*) { UI().EditNameModal().Show(); }));
    Own(ui.PlayerEditModal().OnClickStatisticks().Subscribe([this] { ShowStatistics(); }));
    Own(ui.CardInfo().OnClickUpgrade().Subscribe([this](CardModelPtr card) { OnClickUpgrade(*card); }));

    auto& main = ui.MainCategoriesController();
    // A click is only a request: the OnClick handler decides whether to call SwitchTo, and the
    // OnChanging handler fills the page that is being opened. The other three tab bars below
    // follow the same split but switch without a condition.
    Own(main.OnClick().Subscribe([this](MainTab tab) { MainCategories_OnClick(tab); }));
    Own(main.OnChanging().Subscribe([this](MainTab tab) { MainCategories_OnChanging(tab); }));
    auto& cards = ui.CardsCategoriesController();
    Own(cards.OnClick().Subscribe([this](CardsTab tab) { UI().CardsCategoriesController().SwitchTo(tab); }));
    Own(cards.OnChanging().Subscribe([this](CardsTab tab) { CardsCategories_OnChanging(tab); }));
    auto& bonuses = ui.BonusesCategoriesController();
    Own(bonuses.OnClick().Subscribe([this](BonusesTab tab) { UI().BonusesCategoriesController().SwitchTo(tab); }));
    Own(bonuses.OnChanging().Subscribe([this](BonusesTab tab) { BonusesCategories_OnChanging(tab); }));
    auto& kinds = ui.CardsTypesCategoriesController();
    Own(kinds.OnClick().Subscribe([this](CardsKind kind) { UI().CardsTypesCategoriesController().SwitchTo(kind); }));
    Own(kinds.OnChanging().Subscribe([this](CardsKind kind) { CardsTypesCategories_OnChanging(kind); }));

    Own(ui.CardsInventory().OnClick().Subscribe([this](CardInventoryWrapper* tile) { OnClickItemCardsInventory(*tile); }));
    Own(ui.ButtonBattle().OnClick().Subscribe([this] { OnClickBattle(); }));
    // Both deck rows share one handler; the flag tells it which saved deck and which card
    // collection to work with, and it must match the row subscribed to.
    Own(ui.BattleDeckAll().OnClickBattleDeckCard().Subscribe(
        [this](ItemCardPlaceBattleDeckUI* place, const BattleDeckUI::Model&) { OnClickBattleDeckPlace(*place, false); }));
    Own(ui.BattleDeckAll().OnClickBattleDeckSpellCard().Subscribe(
        [this](ItemCardPlaceBattleDeckUI* place, const BattleDeckUI::Model&) { OnClickBattleDeckPlace(*place, true); }));
    auto& saved = Saved();
    // Each row gets its minimum size, its saved deck and a function that turns an id stored in the
    // deck into a card model. The function must fit the row, because hero ids and spell ids are
    // resolved by different factory methods.
    ui.BattleDeckAll().SetModel(BattleDeckAllUI::Model(
        BattleDeckUI::Model(HERO_ROW_MIN_CAPACITY, saved.battleDeck,
                            [](int id) -> CardModelPtr { return progress::CardsModelFactory::CreateProgressHeroCard(id); }),
        BattleDeckUI::Model(SPELL_ROW_MIN_CAPACITY, saved.battleDeckSpellsCard,
                            [](int id) -> CardModelPtr { return progress::CardsModelFactory::CreateProgressSpellCard(id); })));
    Own(ui.MergeCards().OnClickItem().Subscribe([this](ItemCardPlaceUI*) { OnClickMergePlace(); }));
    Own(ui.MergeCards().ButtonMerge()->OnClick().Subscribe([this] { OnClickButtonMerge(); }));
    Own(ui.UnlockBoxModal().OnNoEnoughResources().Subscribe(
        [this](GameResources resource, int missing) { OnNoEnoughResources(resource, missing); }));
    Own(ui.SlotsBoxUnlocking().OnClickOpen().Subscribe(
        [this](SlotsBoxUnlocking::ItemSlotBoxUnlocking* item) { SlotsBoxUnlocking_onClickOpen(*item); }));
    Own(ui.Seasons().OnClickTake().Subscribe([this](const SeasonStagePlace::Model& place) { Seasons_onClickTake(place); }));

    // Four views share these two handlers: the offer info, the shop and the two shortage modals. A
    // purchase therefore runs the same way wherever it starts, and one grant may be reported by
    // more than one of them.
    auto buy = [this](PremiumShopOfferObject* offer) { PremiumShop_onClickBuy(*offer); };
    auto enrolled = [this](const data::AbstractPurchaseProduct& product) { OnEnrolledToProgress(product); };
    Own(ui.OfferInfoModal().OnClickBuy().Subscribe(buy));
    Own(ui.OfferInfoModal().OnEnrolledToProgress().Subscribe(enrolled));
    Own(ui.PremiumShop().OnClickBuy().Subscribe(buy));
    Own(ui.PremiumShop().OnEnrolledToProgress().Subscribe(enrolled));
    Own(ui.PremiumShop().OnClickInfo().Subscribe([this](PremiumShopOfferObject* offer) { PremiumShop_onClickInfo(*offer); }));
    auto& wheel = *ui.PremiumShop().FortuneWheel();
    Own(wheel.OnNoEnoughResources().Subscribe(
        [this](GameResources resource, int missing) { OnNoEnoughResources(resource, missing); }));
    Own(wheel.OnRun().Subscribe([this] { FortuneWheel_onRun(); }));
    Own(wheel.OnDrop().Subscribe([this](const FortuneWheel::Model::Reward& reward) {
        FortuneWheel_onDrop(reward.rewardModel.rewardType, reward.rewardModel.quantity);
    }));
    Own(ui.NotEnoughResourcesModal().OnClickBuy().Subscribe(buy));
    Own(ui.NotEnoughResourcesModal().OnEnrolledToProgress().Subscribe(enrolled));
    Own(ui.NotEnoughCardsModal().OnClickBuy().Subscribe(buy));
    Own(ui.NotEnoughCardsModal().OnEnrolledToProgress().Subscribe(enrolled));
    Own(ui.DailyBonus().OnClickTakeReward().Subscribe([this](int day) { DailyBonus_onClickTakeReward(day); }));
    Own(ui.DailyMissions().OnClickTakeReward().Subscribe([this](int index) { DailyMissions_onClickTakeReward(index); }));
    Own(ui.DailyMissions().OnClickTakeReward_MainMission().Subscribe(
        [this](economy::AbstractDailyMissionModel& model) { DailyMissions_onClickTakeReward_MainMission(model); }));
    Own(ui.EditIcoModal().OnChanged().Subscribe([this](int) { OnIcoChanged(); }));
    Own(ui.EditNameModal().OnChanged().Subscribe([this](const std::string&) { OnNameChanged(); }));
    // Built after ui.Init, because it is given the whole lobby view. Start and the reward handlers
    // rely on it.
    _markerSystem = std::make_unique<LobbyMarkerSystem>(ui);
}

void LobbyController::UpdateTopPanel() { UI().TopPanel().UpdateVisual(); }

// ---- tabs

void LobbyController::MainCategories_OnClick(MainTab category) {
    // While a chest is on its way to a slot the click is dropped, not queued, so the tab stays as
    // it is. Code that calls SwitchTo directly, as Seasons_onClickTake does, does not pass this
    // check.
    if (_chestsController->IsMovingChestToSlot()) return;
    UI().MainCategoriesController().SwitchTo(category);
}

void LobbyController::MainCategories_OnChanging(MainTab category) {
    switch (category) {
        case MainTab::DailyBonus:
            UI().BonusesCategoriesController().SimulateClick(BonusesTab::DailyBonus);
            break;
        case MainTab::Shop:
            // Offers are rebuilt before the scroll position is set, so the position applies to the
            // new content. OpenShopResources sets its own position after this one.
            UI().PremiumShop().UpdateOffers();
            UI().PremiumShop().ScrollTo(1.f);
            break;
        case MainTab::Cards:
            UI().CardsCategoriesController().SimulateClick(CardsTab::Cards);
            break;
        case MainTab::Seasons:
        case MainTab::Battle:
            break;
    }
}

void LobbyController::CardsCategories_OnChanging(CardsTab category) {
    if (category == CardsTab::BattleDeck) {
        UI().BattleDeckAll().UpdateVisual();
        return;
    }
    // The hero list is filled directly, so the page is right whether or not the switch on the next
    // line reports a change of kind.
    ShowHeroesInventory();
    UI().CardsTypesCategoriesController().SwitchTo(CardsKind::Heroes);
}

void LobbyController::BonusesCategories_OnChanging(BonusesTab category) {
    // Every tab other than DailyMissions is treated as the daily bonus page, so a new tab added to
    // this bar needs its own branch here.
    if (category == BonusesTab::DailyMissions)
        UI().DailyMissions().UpdateVisual();
    else
        UI().DailyBonus().UpdateVisual();
}

void LobbyController::CardsTypesCategories_OnChanging(CardsKind category) {
    if (category == CardsKind::Spells)
        ShowSpellsInventory();
    else
        ShowHeroesInventory();
}

void LobbyController::ShowHeroesInventory() {
    // A new model is built on each visit over the card section of the current progress, so the
    // list does not hold on to a section from an earlier one.
    UI().CardsInventory().SetModel(std::make_shared<HeroCardsInventorBaseModel>(Saved().cards));
    RedrawInventoryAndSelectFirst();
}

void LobbyController::ShowSpellsInventory() {
    UI().CardsInventory().SetModel(std::make_shared<SpellCardsInventorBaseModel>(Saved().spellsCards));
    RedrawInventoryAndSelectFirst();
}

void LobbyController::RedrawInventoryAndSelectFirst() {
    CardsInventoryUI& inventory = UI().CardsInventory();
    // The order matters: the redraw makes tiles for the new model, the old selection is cleared,
    // and then the first tile is clicked so that the details panel follows the list. With an empty
    // collection nothing is clicked and nothing stays selected.
    inventory.UpdateVisual();
    inventory.SetUnSelectAllItems();
    ClickFirstTile(inventory);
}

// ---- the card collection

void LobbyController::OnClickItemCardsInventory(CardInventoryWrapper& wrapper) {
    framework::CustomDebug::Log("OnClickItemCardsInventory");
    CardInfoUI& info = UI().CardInfo();
    info.SetModel(std::make_shared<BaseCardInfoModel>(wrapper.CardModel()));
    info.UpdateVisual();
    UI().CollectedCards().UpdateVisual();
    // Clearing comes before marking the clicked tile; the other way round it would wipe the new
    // selection as well.
    UI().CardsInventory().SetUnSelectAllItems();
    wrapper.ViewSelectedStates().SwitchTo(CardInventoryWrapperSelectedStates::SelectedStates::Selected);
    // The last tile is looked up through TryGet because a redraw may have destroyed it. The sound
    // plays only when a previous tile exists and shows another card: after instance 7, clicking 7
    // again is silent and clicking 9 plays it, while the very first selection is silent.
    CardInventoryWrapper* before = _lastSelectCardInventoryWrapper.TryGet();
    if (before && before->CardModel()->InstanceId() != wrapper.CardModel()->InstanceId()) PlaySFX(SFXs::CardSelect);
    _lastSelectCardInventoryWrapper = &wrapper;
}

// TryUpgrade both checks and performs the upgrade. Only when it fails are the two conditions asked
// for separately, to choose which shortage to show; if both hold despite the failure, nothing is
// shown.
void LobbyController::OnClickUpgrade(progress::AbstractCardModel& card) {
    if (card.TryUpgrade()) {
        const int instanceId = card.InstanceId();
        CardsInventoryUI& inventory = UI().CardsInventory();
        inventory.UpdateVisual();
        UI().ChooseCardModal().CardInfo()->TryUpdateVisual();
        // The redraw may have replaced the tiles, so the card's tile is searched for again by
        // instance id. Clicking it restores the selection and refreshes the details. It is null
        // when the card is not in the list on display, for example after an upgrade made from the
        // choose-card modal.
        if (CardInventoryWrapper* tile = inventory.FindItemByInstanceId(instanceId)) tile->SimulateClick();
        PlaySFX(SFXs::SpellPositiveEffect_3);
        return;
    }
    const bool enoughCards = card.IsEnoughCardsToUpgrade();
    const bool enoughResources = card.IsEnoughResourcesToUpgrade();
    // A lack of cards takes precedence: when both cards and resources are short, only the card
    // shortage is reported.
    if (enoughCards && !enoughResources) {
        const auto& price = card.UpgradeData().PriceUpgrade();
        const auto resource = price.Current().As<GameResources>();
        // The modal gets the missing part, not the full price: at a price of 500 with 350 in hand
        // it is told 150.
        OnNoEnoughResources(resource, price.value - Saved().game.GetResource(resource));
    } else if (!enoughCards) {
        // Here too the difference is passed: with 10 copies needed and 4 owned, 6 are missing.
        OnNoEnoughCards(card.Data().CardType(), card.NeedQuantityToUpgrade() - card.CurrentQuantity());
    }
}

void LobbyController::CardInfo_OnClickSpellInfo(const progress::SpellDataModel& spell) {
    SpellInfoAdvancedModal& modal = UI().CardSpellInfoAdvanced();
    modal.Show();
    modal.SetModel(spell);
}

// Opens the choose-card modal for one deck place. Nothing is written to the deck here; that
// happens in the callback given to the action model, once the player has confirmed a card.
void LobbyController::OnClickBattleDeckPlace(ItemCardPlaceBattleDeckUI& place, bool isSpellRow) {
    auto& saved = Saved();
    ChooseCardModalUI& modal = UI().ChooseCardModal();
    std::shared_ptr<CardsInventorAbstractModel> candidates;
    progress::BattleDeck& deck = DeckRow(saved, isSpellRow);
    if (isSpellRow)
        candidates = std::make_shared<SpellCardsInventorBattleDeckModel>(saved.spellsCards, deck);
    else
        candidates = std::make_shared<CardsInventorBattleDeckModel>(saved.cards, deck);
    // Remembers the place for the callback, which reads it back with TryGet because the widget may
    // be gone by then. There is one such field, so a click on another place replaces the pending
    // one.
    _tItemPlace = &place;
    modal.Show();
    modal.SetActionModel(std::make_shared<BattleDeckActionModel>(
        &modal,
        [this, isSpellRow](CardInventoryWrapper* chosen) {
            const int instanceId = chosen->CardModel()->InstanceId();
            // The deck is looked up anew: a progress loaded meanwhile has other sections.
            auto& progress = Saved();
            ItemCardPlaceBattleDeckUI* target = _tItemPlace.TryGet();
            if (!target) return;
            progress::BattleDeck& row = DeckRow(progress, isSpellRow);
            // The index is tested as a signed number before it is cast, since -1 would turn into a
            // huge unsigned value. With 8 places, 0 to 7 pass, while -1 and 8 throw before the
            // deck is touched.
            if (target->index < 0 || target->index >= static_cast<int>(row._cardPlaces.size()))
                throw std::out_of_range("No deck place " + std::to_string(target->index));
            // The deck stores the card's instance id, not the card itself, so what it shows is
            // resolved through the collection when it is drawn.
            row._cardPlaces.At(static_cast<std::size_t>(target->index)).Place(instanceId);
            UI().BattleDeckAll().UpdateVisual();
            UI().ChooseCardModal().Hide();
        },
        deck));
    CardsInventoryUI& inventory = *modal.CardsInventory();
    // The list is filled after the action model is set, so the click on the first tile already
    // finds the action that belongs to this deck place.
    inventory.SetModel(candidates);
    inventory.UpdateVisual();
    // With no candidates there is no tile to fill the details panel, so a placeholder model
    // replaces what an earlier opening left there, and the choose button is turned off because
    // there is nothing to confirm.
    if (!ClickFirstTile(inventory)) {
        modal.CardInfo()->SetModel(std::make_shared<UndefinedCardInfoModel>());
        modal.CardInfo()->UpdateVisual();
        modal.ButtonChoose()->SetState(framework::CustomButton::States::DeActive);
    }
}

void LobbyController::OnClickMergePlace() {
    ChooseCardModalUI& modal = UI().ChooseCardModal();
    modal.Show();
    // The action model and the inventory model are both given _mergeSystem, so the cards offered
    // and the action allowed are worked out against the same bench.
    modal.SetActionModel(std::make_shared<MergeCardsActionModel>(
        &modal, [this](CardInventoryWrapper* chosen) { OnMergeCardChosen(chosen->CardModel()->InstanceId()); },
        _mergeSystem));
    CardsInventoryUI& inventory = *modal.CardsInventory();
    inventory.SetModel(std::make_shared<CardsInventorMergeModel>(Saved().cards, _mergeSystem));
    inventory.UpdateVisual();
    ClickFirstTile(inventory);
}

void LobbyController::OnMergeCardChosen(int instanceId) {
    // The tile only provides an id; the bench needs the saved card itself. An id with no saved
    // card throws before the bench is changed.
    progress::Card* card = Saved().cards.FindById(instanceId);
    if (!card) throw std::runtime_error("Undefined card in progress by Id " + std::to_string(instanceId));
    // The bench slot is the one the merge view recorded at the click that opened the modal. The
    // slot is not drawn here: MergeSystem_OnPlaced does that when the bench reports the placement.
    _mergeSystem.Place(*card, UI().MergeCards().LastClickedIndex());
    UI().ChooseCardModal().Hide();
}

void LobbyController::OnClickButtonMerge() {
    // The bench refuses a merge it cannot make; the lobby goes on.
    try {
        // The views are not refreshed here, because a completed merge is reported through
        // OnCompletedMerge. The catch covers exceptions derived from std::exception; others pass
        // through.
        _mergeSystem.Merge();
    } catch (const std::exception& e) {
        framework::CustomDebug::LogError(e.what());
    }
}

void LobbyController::MergeSystem_OnPlaced(progress::Card& card, int index) {
    MergeCardsUI& merge = UI().MergeCards();
    merge.PlaceCardTo(progress::CardsModelFactory::CreateProgressHeroCard(card.Id()), index);
    // The prices belong to the whole bench, so they are set again after each placement, before the
    // redraw. The cast gives null when the bench has no price model or one of another type, and
    // that null is passed on to the view.
    merge.SetPricesModel(dynamic_cast<const PricesVisualizerUI::AbstractModel*>(_mergeSystem.PricesModel()));
    merge.UpdateVisual();
}

void LobbyController::MergeSystem_OnRemoveFromMerge(progress::Card*, int index) { UI().MergeCards().Clear(index); }

void LobbyController::MergeSystem_OnCompletedMerge(progress::Card&) {
    // A merge changes the saved cards, so the current list is redrawn with the model it already
    // has. Unlike RedrawInventoryAndSelectFirst, this leaves no tile selected.
    UI().CardsInventory().UpdateVisual();
    UI().CardsInventory().SetUnSelectAllItems();
}

void LobbyController::OnClickBattle() {
    PlaySFX(SFXs::Open_2);
    battle::BattleServices::loadScene(battle::GetSceneName(battle::Scenes::FindingOpponent));
}

// ---- profile

void LobbyController::ShowStatistics() {
    auto& saved = Saved();
    PlayerStatisticsModal& modal = UI().PlayerStatisticsModal();
    // Built anew at each opening so that it follows the current progress. The player section is
    // passed as a plain pointer, so the model must not be used after that progress is gone.
    modal.SetModel(PlayerStatisticsModal::Model(std::make_shared<ProgressPlayerStatistics>(saved), &saved.player));
    modal.Show();
    modal.UpdateVisual();
}

void LobbyController::OnIcoChanged() {
    UpdateTopPanel();
    UI().PlayerEditModal().UpdateVisual();
    UI().EditIcoModal().UpdateVisual();
}

void LobbyController::OnNameChanged() {
    UpdateTopPanel();
    UI().PlayerEditModal().UpdateVisual();
}

// ---- rewards

void LobbyController::GetReward(const EnumValue& kind, int quantity) {
    // A chest reward is opened at once and is not itself entered into the progress; its contents
    // are, in RollChest. All other kinds are entered first and shown afterwards, so a closed view
    // does not cost the player the reward.
    if (kind.Is<data::Chests>()) {
        // The quantity becomes that many equal entries: 3 gives three unboxings in a row. The
        // clamp to 0 matters because a negative value cast to size_t would ask for an enormous
        // vector; with it, -1 opens nothing.
        OpenChests(std::vector<data::Chests>(static_cast<std::size_t>(std::max(quantity, 0)), kind.As<data::Chests>()), {});
        return;
    }
    Saved().EnrollToProgress(kind, quantity);
    ShowReward(RewardVisualizer::Model(kind, quantity));
}

void LobbyController::ShowReward(const RewardVisualizer::Model& model) {
    RewardVisualizer& view = UI().RewardVisualizer();
    view.SetModel(model);
    view.Show();
    view.ShowReward();
}

std::vector<RewardVisualizer::Model> LobbyController::RollChest(data::Chests chestType) {
    // Works in two passes over the same rewards: the first enters them into the progress, the
    // second builds what the view will show. Everything is entered before the first view model is
    // made, and the caller only has to display the result.
    const auto rewards = economy::ChestsSystem::OpenChest(chestType);
    const std::string chestName = engine::Enum<data::Chests>::Name(chestType);
    auto& saved = Saved();
    std::vector<RewardVisualizer::Model> models;
    for (const auto& reward : rewards) {
        framework::CustomDebug::Log("OpenChest [" + chestName + "] Reward: " + reward.typeEnum.Name() + ": " +
                                    std::to_string(reward.quantity));
        // An entry of zero or less is logged and not entered, and the loop goes on so that the
        // chest's other rewards still count.
        if (reward.quantity <= 0)
            engine::Log::Error("Reward: " + reward.typeEnum.Name() + " quantity == 0");
        else
            saved.EnrollToProgress(reward.typeEnum, reward.quantity);
    }
    const auto& resources = data::GameResourcesConfig::Instance();
    for (const auto& reward : rewards) {
        if (reward.typeEnum.Is<GameResources>()) {
            const auto resource = reward.typeEnum.As<GameResources>();
            const auto& look = resources.Get(resource);
            // Coins have their own place in the view; any other resource is put in the crystals
            // place. A new resource that needs a place of its own has to be added here.
            const auto place =
                resource == GameResources::Coins ? RewardVisualizer::Places::Coins : RewardVisualizer::Places::Crystals;
            models.emplace_back(place, look.largeIco, look.caption, reward.quantity);
        } else {
            models.emplace_back(reward.typeEnum, reward.quantity);
        }
    }
    return models;
}

void LobbyController::ShowUnboxing(data::Chests chestType, std::vector<RewardVisualizer::Model> rewards) {
    UnboxingVisualizer& view = UI().UnboxingVisualizer();
    view.Show();
    view.SetModel(UnboxingVisualizer::Model{chestType, std::move(rewards)});
    view.Default();
}

// The roll is evaluated as an argument, so the contents are entered before the view opens. This
// opens one chest immediately, whereas OpenChests plays several one after another in a coroutine.
void LobbyController::OpenChest(data::Chests chestType) { ShowUnboxing(chestType, RollChest(chestType)); }

void LobbyController::OpenChests(const std::vector<data::Chests>& chestTypes, std::function<void()> onCompleted) {
    // Every chest is rolled and entered now: leaving the lobby half-way through the views loses nothing.
    std::vector<std::pair<data::Chests, std::vector<RewardVisualizer::Model>>> unboxings;
    for (data::Chests chest : chestTypes) unboxings.emplace_back(chest, RollChest(chest));
    // The coroutine only shows what has already been rolled. With an empty list it goes straight
    // to onCompleted.
    StartCoroutine(ShowUnboxingsInTurn(std::move(unboxings), std::move(onCompleted)));
}

// The parameters are taken by value so that the coroutine keeps its own copies across its waits;
// references would point at the caller's objects, which are gone after the first suspension.
engine::Coroutine LobbyController::ShowUnboxingsInTurn(
    std::vector<std::pair<data::Chests, std::vector<RewardVisualizer::Model>>> unboxings,
    std::function<void()> onCompleted) {
    for (auto& [chest, rewards] : unboxings) {
        ShowUnboxing(chest, std::move(rewards));
        // One frame passes before IsShowed is polled, so the wait does not depend on the view
        // reporting itself as shown in the same frame in which it was opened.
        co_await engine::NextFrame();
        co_await engine::WaitWhile([this] { return UI().UnboxingVisualizer().IsShowed(); });
    }
    if (onCompleted) onCompleted();
}

void LobbyController::VisualizeArrRewards(std::vector<RewardVisualizer::Model> models) {
    // Dropping the old subscription first ends a sequence that is still running, so its next step
    // cannot run on the new list.
    _rewardSequenceStep = {};
    _rewardsToShow = std::move(models);
    // ShowNextReward increments before it reads, so -1 makes the first call show index 0. With two
    // rewards, the first hide shows index 1, and the second reaches 2, which equals the size and
    // ends the sequence.
    _rewardShown = -1;
    if (_rewardsToShow.empty()) return;
    // The first reward is shown before the subscription is made, so a hide raised while it is
    // being set up cannot skip it.
    ShowNextReward();
    _rewardSequenceStep = UI().RewardVisualizer().OnHided().Subscribe([this] { ShowNextReward(); });
}

void LobbyController::ShowNextReward() {
    ++_rewardShown;
    if (_rewardShown >= static_cast<int>(_rewardsToShow.size())) {
        // Ending the subscription with the list matters because the same visualizer also serves
        // single rewards through ShowReward, and hiding those must not advance a finished
        // sequence.
        _rewardSequenceStep = {};
        _rewardsToShow.clear();
        return;
    }
    RewardVisualizer& view = UI().RewardVisualizer();
    view.SetModel(_rewardsToShow[static_cast<std::size_t>(_rewardShown)]);
    // A reward still in the Showed state is put away first, so that the next one starts its own
    // showing.
    if (view.RewardState() == RewardVisualizer::RewardStates::Showed) view.HideReward();
    view.Show();
    view.ShowReward();
}

void LobbyController::DailyBonus_onClickTakeReward(int dayIndex) {
    const auto& days = data::DailyBonusConfig::Instance().Days();
    // at() throws for an index outside the configured days, before anything is granted.
    const auto& day = days.at(static_cast<std::size_t>(dayIndex));
    GetReward(day.reward.Current(), day.reward.value.quantity);
    // The day is recorded after the grant. The handler is not given dayIndex, so the clicked day
    // has to be the current day for the reward and the record to agree.
    economy::DailyBonusHandler::OnGetRewardFromCurrentDay();
}

void LobbyController::DailyBonusHandler_onGetRewardFromtDay(int) {
    _markerSystem->Refresh();
    UI().DailyBonus().UpdateVisual();
}

void LobbyController::DailyMissions_onClickTakeReward(int missionIndex) {
    auto models = economy::DailyMissionsHandler::GetModels().ToVector();
    auto& model = *models.at(static_cast<std::size_t>(missionIndex));
    // Nothing is granted at this point. Taking the reward leads to GrantMissionReward through the
    // callback installed in OnEnable, and the check keeps an unfinished or already taken mission
    // from getting that far.
    if (model.IsCanTakeReward()) model.TakeReward();
}

void LobbyController::DailyMissions_onClickTakeReward_MainMission(economy::AbstractDailyMissionModel& model) {
    if (model.IsCanTakeReward()) model.TakeReward();
}

// The missions service marks the reward taken, runs this grant, and raises onTakedReward only after it, so
// the reward is entered exactly once even when a listener of the take fails.
void LobbyController::GrantMissionReward(economy::AbstractDailyMissionModel& model) {
    const auto reward = model.GetRewardModel();
    GetReward(reward.rewardType, reward.quantity);
}

void LobbyController::DailyMissionsHandler_onTakedReward(economy::AbstractDailyMissionModel&) {
    _markerSystem->Refresh();
}

// The panel shown here is hidden again in FortuneWheel_onDrop's delayed action, so each run has to
// be followed by a drop or the lobby stays covered.
void LobbyController::FortuneWheel_onRun() { UI().NoTapPanel().Show(); }

void LobbyController::FortuneWheel_onDrop(const EnumValue& kind, int quantity) {
    // The reward once the wheel has come to rest; the no-tap panel holds the lobby's buttons meanwhile.
    framework::GameFuncs::Instance()->DoActionAfterTime(this, WHEEL_REWARD_DELAY_SECONDS, [this, kind, quantity] {
        // The kind and quantity were captured by value, since the event's reward may be gone once
        // the delay has passed. The panel is hidden before the reward appears, so that the reward
        // view can be tapped.
        UI().NoTapPanel().Hide();
        GetReward(kind, quantity);
        UI().PremiumShop().FortuneWheel()->UpdateVisual();
    });
}

void LobbyController::Seasons_onClickTake(const SeasonStagePlace::Model& model) {
    // Both checks come before any change, so a place that is not completed or was already taken
    // leaves the progress as it was.
    if (!model.IsCompletedStage()) throw std::runtime_error("Stage is not completed");
    if (model.placeModel.IsTakedReward()) throw std::runtime_error("Reward was taked");
    // A VIP place without an active VIP leads to the shop tab and the VIP offer. The early return
    // leaves the reward neither granted nor marked as taken, so it can be claimed later.
    if (model.placeType == data::SeasonStagePlaces::VIP && !Saved().game.isActiveVip) {
        UI().MainCategoriesController().SwitchTo(MainTab::Shop);
        OfferInfoModal& modal = UI().OfferInfoModal();
        modal.SetOffer(PremiumShopConfig::Instance().vipOffer);
        modal.Show();
        return;
    }
    GetReward(model.reward.rewardType, model.reward.quantity);
    model.placeModel.TakeReward();
    UI().Seasons().UpdateVisual();
    _markerSystem->Refresh();
}

void LobbyController::SlotsBoxUnlocking_onClickOpen(SlotsBoxUnlocking::ItemSlotBoxUnlocking& item) {
    auto& saved = Saved();
    // The slot leads to the chest by id, and both are looked up before anything is removed. If
    // either is missing, the handler throws with the slot and the chest untouched.
    progress::SlotBoxUnlocking* slot = saved.slotsBoxUnlocking.FindById(item.Id());
    if (!slot) throw std::runtime_error("Undefined slot in progress by Id " + std::to_string(item.Id()));
    const progress::Chest* chest = saved.chests.FindById(slot->containtsChestId);
    if (!chest) throw std::runtime_error("Undefined chest in progress by Id " + std::to_string(slot->containtsChestId));
    // The type is copied because the chest pointer refers into the saved collection and is no
    // longer valid after the removal on the next line.
    const data::Chests type = chest->type;
    saved.chests.RemoveById(chest->Id());
    // The slot is emptied together with the removal, so that it does not keep the id of a chest
    // that no longer exists.
    slot->ExtractChest();
    OpenChest(type);
}

// ---- purchases

void LobbyController::PremiumShop_onClickBuy(PremiumShopOfferObject& widget) {
    const PremiumShopConfig::AbstractPremiumOffer& offer = widget.Offer();
    // The widget's current variant decides the route: a store purchase, a price in game resources
    // or a free grant. None of them shows the goods here; that follows from the
    // OnEnrolledToProgress event.
    const EnumValue variant = widget.OfferModel().CurrentPurchaseVariant();
    if (variant.Is<data::Purchases>()) {
        // The store is asked first; the grant follows its confirmation, and its presentation the grant.
        const auto& purchase = data::PurchaseConfig::Instance().GetByPurchaseType(variant.As<data::Purchases>());
        economy::PurchasedOffersGrant::Instance().Buy(purchase.productId);
    } else if (variant.Is<GameResources>()) {
        const GameResources resource = variant.As<GameResources>();
        const int price = offer.priceValue;
        // The confirm callback runs after this method has returned, so it captures the offer as a
        // pointer and the price by value. The offer must outlive the open form, and the amount
        // charged is the one read when the form was opened.
        const PremiumShopConfig::AbstractPremiumOffer* offerPtr = &offer;
        FormOfConfirmPurchaseModal& modal = UI().FormOfConfirmPurchaseModal();
        modal.SetModel(FormOfConfirmPurchaseModal::Model(
            offer.Caption(),
            [this, offerPtr, resource, price] {
                // The form is closed first, so that a shortage modal or a reward does not open
                // together with it.
                UI().FormOfConfirmPurchaseModal().Hide();
                auto& game = Saved().game;
                // The balance is checked at confirmation and not when the form opens, because it
                // may change in between. With a price of 100 and 30 in hand, the player is told
                // that 70 are missing and nothing is granted.
                if (!game.IsEnoughtResource(resource, price)) {
                    OnNoEnoughResources(resource, price - game.GetResource(resource));
                    return;
                }
                // The price is taken only for a grant that was made.
                const auto result = offerPtr->EnrollToProgress();
                if (!result) {
                    engine::Log::Error("Shop product " + std::to_string(offerPtr->id) +
                                       " was not granted, nothing was paid: " + result.Refusal());
                    return;
                }
                Saved().game.ChangeResource(resource, -price);
                // Saving comes after both the grant and the deduction, so the saved state holds
                // the two together.
                Saved().Save();
                framework::CustomDebug::Log("OnClickBuy => EnrollToProgress");
            },
            [this] { UI().FormOfConfirmPurchaseModal().Hide(); }));
        modal.UpdateVisual();
        modal.Show();
    } else if (variant.Is<data::Free>()) {
        const auto result = offer.EnrollToProgress();
        if (!result) engine::Log::Error("Shop product " + std::to_string(offer.id) + " was not granted: " + result.Refusal());
    } else {
        engine::Log::Error("Undefine type: " + variant.Name());
    }
}

void LobbyController::PremiumShop_onClickInfo(PremiumShopOfferObject& widget) {
    OfferInfoModal& modal = UI().OfferInfoModal();
    modal.SetOffer(widget.Offer());
    modal.Show();
}

void LobbyController::OnEnrolledToProgress(const data::AbstractPurchaseProduct& product) {
    // One grant reaches the hub once from every widget that shows the product: it is presented once.
    const std::pair<int, int> grant{product.id, product.GrantsCount()};
    if (_presentedGrant == grant) return;
    // Remembered before presenting, so that a second report arriving while the presentation runs
    // is dropped too.
    _presentedGrant = grant;
    PresentGrant(product);
}

void LobbyController::PresentGrant(const data::AbstractPurchaseProduct& product) {
    // The grant has already changed the progress, so the views that depend on it are redrawn
    // first, whatever the product's type. The branches below then choose the presentation; the
    // first type that matches wins.
    UI().PremiumShop().UpdateOffers();
    UI().CardInfo().TryUpdateVisual();
    UI().CollectedCards().UpdateVisual();
    const auto& shop = PremiumShopConfig::Instance();
    if (const auto* freeCard = dynamic_cast<const PremiumShopConfig::FreeCardOffer*>(&product)) {
        ShowReward(RewardVisualizer::Model(EnumValue::Of(shop.GetCardTypeByFreeCardsOffer(*freeCard)), freeCard->quantity));
    } else if (const auto* cards = dynamic_cast<const PremiumShopConfig::CardsOffer*>(&product)) {
        ShowReward(RewardVisualizer::Model(EnumValue::Of(shop.GetCardTypeByOffer(*cards)), cards->quantity));
    } else if (const auto* chestOffer = dynamic_cast<const PremiumShopConfig::ChestOffer*>(&product)) {
        auto& chests = Saved().chests;
        const progress::Chest* newest = nullptr;
        // The loop has no early exit, so it ends on the last chest of the offered type in the
        // collection's order.
        for (const auto& chest : chests.Items())
            if (chest.type == chestOffer->chest) newest = &chest;
        if (!newest) {
            engine::Log::Error("Chests by type can not be zero");
        } else {
            // The granted chest is taken out of the collection and opened on the spot. Its type is
            // copied first, because the pointer is not valid after the removal.
            const data::Chests type = newest->type;
            chests.RemoveById(newest->Id());
            OpenChest(type);
        }
    } else if (const auto* resources = dynamic_cast<const PremiumShopConfig::ResourcesOffer*>(&product)) {
        // The bonus is part of the amount shown: 100 with a bonus of 20 is presented as 120.
        ShowReward(RewardVisualizer::Model(EnumValue::Of(resources->resources), resources->quantity + resources->bonusQuantity));
    } else if (dynamic_cast<const PremiumShopConfig::VIPOffer*>(&product)) {
        // VIP shows in the top bar.
    } else if (const auto* temporary = dynamic_cast<const PremiumShopConfig::TemporaryOffer*>(&product)) {
        std::vector<data::Chests> chestList;
        std::vector<RewardVisualizer::Model> models;
        for (const auto& reward : temporary->Rewards()) {
            const EnumValue kind = reward.Current();
            const int quantity = reward.value.quantity;
            if (kind.Is<data::Chests>()) {
                // Each chest gets its own entry, since each is rolled and shown separately: a
                // quantity of 2 adds two, and zero adds none.
                for (int i = 0; i < quantity; ++i) chestList.push_back(kind.As<data::Chests>());
            } else {
                models.emplace_back(kind, quantity);
            }
        }
        // When there are chests, the other rewards wait until the last unboxing has been closed,
        // so the two views do not overlap. The lambda is mutable because it moves its captured
        // list out when called.
        if (chestList.empty())
            VisualizeArrRewards(std::move(models));
        else
            OpenChests(chestList, [this, models = std::move(models)]() mutable { VisualizeArrRewards(std::move(models)); });
    } else {
        engine::Log::Error("Undefined: " + std::to_string(product.id));
    }
    _markerSystem->Refresh();
}

void LobbyController::OnNoEnoughResources(GameResources resource, int missing) {
    const NotEnoughResourcesModal::Model model(resource, missing);
    // With no offer to suggest for the missing resource the modal would be empty, so the player is
    // taken to the shop's resources section.
    if (model.resourecesOffers.empty()) {
        OpenShopResources();
        return;
    }
    NotEnoughResourcesModal& modal = UI().NotEnoughResourcesModal();
    modal.SetModel(model);
    modal.Show();
}

void LobbyController::OnNoEnoughCards(const EnumValue& card, int missing) {
    PlaySFX(SFXs::Locked);
    // The shortage modal exists for data::Cards values; any other card kind gets just the sound.
    if (!card.Is<data::Cards>()) return;
    NotEnoughCardsModal& modal = UI().NotEnoughCardsModal();
    modal.SetModel(NotEnoughCardsModal::Model(card.As<data::Cards>(), missing));
    modal.Show();
}

void LobbyController::TopPanel_OnClickAdd(GameResources) { OpenShopResources(); }

void LobbyController::OpenShopResources() {
    // The tab is opened before scrolling, because opening the shop rebuilds its offers and sets a
    // scroll position of its own, which would override this one.
    UI().MainCategoriesController().SimulateClick(MainTab::Shop);
    UI().PremiumShop().ScrollTo(PremiumShopUI::OffersTypes::Resources);
}

// ---- the offer pop-up of the lobby's start

bool LobbyController::CheckVisualizeOffers() {
    using Offer = progress::PremiumShop::Offers::Offer;
    auto& offers = Saved().premiumShop.offers.datas;
    // A pending time-limited offer that ended or was bought meanwhile is not offered: its flag is dropped.
    Offer* pending = nullptr;
    // The loop runs through all records even after one has been picked. With A ended, B active and
    // C active, all flagged, A loses its flag, B is picked, and C keeps its flag for a later lobby
    // load.
    for (Offer& record : offers) {
        if (record.type != Offer::Types::Temporary || !record.isNeedVisualizeOnLobbyLoad) continue;
        if (!record.IsActive())
            record.isNeedVisualizeOnLobbyLoad = false;
        else if (!pending)
            pending = &record;
    }
    if (!pending) return false;
    // The record holds just an id, so the offer is looked up in the config. If the id is unknown
    // there or is not a temporary offer, the result is false and ShowOfferPopUp goes on to the
    // large offers.
    const auto* offer = dynamic_cast<const PremiumShopConfig::TemporaryOffer*>(
        PremiumShopConfig::Instance().GetPurchaseProductById(pending->id));
    if (!offer) return false;
    // The flag lives in the saved record, so clearing it here keeps the same offer from popping up
    // at the next load.
    pending->isNeedVisualizeOnLobbyLoad = false;
    OfferInfoModal& modal = UI().OfferInfoModal();
    modal.SetOffer(*offer);
    modal.Show();
    return true;
}

void LobbyController::ShowOfferPopUp() {
    if (!Saved().tutorial.IsAllPatternsCompleted()) return;
    // A pending temporary offer takes precedence, and at most one pop-up is opened per start.
    if (CheckVisualizeOffers()) return;
    const int loads = battle::Logger::ScenesLoads().at(battle::Scenes::Lobby);
    // Passes on load 1 and on positive multiples of 20: loads 2 to 19 return, 20 goes on, 21
    // returns. The test for zero or less is needed because 0 % 20 is also 0.
    if (loads != 1 && (loads <= 0 || loads % LARGE_OFFER_EVERY_LOADS != 0)) return;
    auto& offers = Saved().premiumShop.offers.datas;
    using PremiumShop = progress::PremiumShop;
    auto active = PremiumShop::Offers::FilterByIsActive(offers, true);
    const auto large = PremiumShop::Offers::FilterBySize(active, PremiumShopConfig::AbstractPremiumOffer::Sizes::Large);
    if (large.empty()) return;
    // The index is used directly, so this relies on Range leaving out its upper bound: with three
    // large offers it has to give 0, 1 or 2.
    auto* chosen = large[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(large.size())))];
    // The filtered lists hold pointers to the saved records, so this changes the progress itself
    // and CheckVisualizeOffers will not bring the same offer up again.
    chosen->isNeedVisualizeOnLobbyLoad = false;
    OfferInfoModal& modal = UI().OfferInfoModal();
    modal.SetOffer(*PremiumShopConfig::Instance().GetOfferById(chosen->id));
    modal.Show();
}

}  // namespace lobby
