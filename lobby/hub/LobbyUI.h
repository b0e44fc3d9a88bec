/*
 * Keeps the lobby's panels reachable from one object and gives them out as plain references. The
 * setters fill the references first, Init then sets up the tab controllers and some panels and
 * subscribes to their events, and after that the getters and the click handlers use what was set.
 * The tab controllers are part of this object, while the panels, dialogs and buttons are scene
 * objects it only refers to. Some references are read once during Init and others at each click,
 * which decides whether a later setter call still has an effect.
 */
#pragma once
// The lobby scene's holder of every lobby panel and dialog, and of the few relays that need no decision:
// the tab controllers' set-up, the card-kind strip that follows the cards sub-tabs, the slot unlock dialog,
// the settings and the profile opened from the top bar, the statistics button. The hub reaches every panel
// through it; the scene builder sets every reference.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/CustomButton.h"
#include "lobby/cards/BattleDeckAllUI.h"
#include "lobby/cards/CardInfoUI.h"
#include "lobby/cards/CardsInventoryUI.h"
#include "lobby/cards/ChooseCardModalUI.h"
#include "lobby/cards/CollectedCardsUI.h"
#include "lobby/cards/MergeCardsUI.h"
#include "lobby/cards/SpellInfoAdvancedModal.h"
#include "lobby/chests/SlotsBoxUnlockingUI.h"
#include "lobby/chests/UnlockBoxModal.h"
#include "lobby/daily/DailyBonusUI.h"
#include "lobby/daily/DailyMissionsUI.h"
#include "lobby/frame/TopPanelUI.h"
#include "lobby/modals/LevelUpModal.h"
#include "lobby/modals/SettingsModal.h"
#include "lobby/profile/EditIcoModal.h"
#include "lobby/profile/EditNameModal.h"
#include "lobby/profile/PlayerEditModal.h"
#include "lobby/profile/PlayerStatisticsModal.h"
#include "lobby/rewards/RewardVisualizer.h"
#include "lobby/rewards/UnboxingVisualizer.h"
#include "lobby/seasons/SeasonsUI.h"
#include "lobby/shop/FormOfConfirmPurchaseModal.h"
#include "lobby/shop/NotEnoughCardsModal.h"
#include "lobby/shop/NotEnoughResourcesModal.h"
#include "lobby/shop/OfferInfoModal.h"
#include "lobby/shop/PremiumShopUI.h"
#include "lobby/tabs/BonusesCategoriesController.h"
#include "lobby/tabs/CardsCategoriesController.h"
#include "lobby/tabs/CardsTypesCategoriesController.h"
#include "lobby/tabs/MainCategoriesController.h"

namespace lobby {

// Many getters carry the same name as the type they return, and inside the class that name then
// means the method. This is why the types are written with their lobby:: prefix in the
// declarations and fields; dropping it makes the name resolve to the method and the code no longer
// compiles.
class LobbyUI : public engine::Behaviour {
public:
    // Gives listeners the view of the event and keeps the event itself private, so raising it
    // stays with this class. Init raises it from the statistics button's click.
    engine::EventView<> OnClickStatisticks() { return engine::EventView<>(onClickStatisticks); }

    // Call once, after the setters: it dereferences the slots, unboxing, seasons, daily bonus,
    // daily missions and top panel references straight away. A second call would subscribe again,
    // and one click on the statistics button would then raise onClickStatisticks twice.
    void Init();

    // The panels. Each must be set by the scene; a missing one is a scene set-up error.
    framework::AbstractPanel& NoTapPanel() const { return *_noTapPanel; }
    // The four tab controllers are returned as references into this object, so they must not be
    // kept longer than it lives. These getters are not const, because a const holder could not
    // give out its own members for change.
    lobby::MainCategoriesController& MainCategoriesController() { return _mainCategoriesController; }
    lobby::CardsCategoriesController& CardsCategoriesController() { return _cardsCategoriesController; }
    lobby::CardsTypesCategoriesController& CardsTypesCategoriesController() { return _cardsTypesCategoriesController; }
    lobby::BonusesCategoriesController& BonusesCategoriesController() { return _bonusesCategoriesController; }
    // From here on const covers the holder only: the reference can't be changed through the
    // getter, but the panel it leads to can. The getter dereferences without a check, so call it
    // only once the scene has set the panel.
    lobby::TopPanelUI& TopPanel() const { return *_topPanel; }
    lobby::CardInfoUI& CardInfo() const { return *_cardInfo; }
    lobby::SpellInfoAdvancedModal& CardSpellInfoAdvanced() const { return *_spellInfoAdvancedUI; }
    lobby::CardsInventoryUI& CardsInventory() const { return *_cardsInventory; }
    lobby::CollectedCardsUI& CollectedCards() const { return *_collectedCardsUI; }
    lobby::MergeCardsUI& MergeCards() const { return *_mergeCardsUI; }
    framework::CustomButton& ButtonBattle() const { return *_btnBattle; }
    lobby::ChooseCardModalUI& ChooseCardModal() const { return *_chooseCardModal; }
    lobby::BattleDeckAllUI& BattleDeckAll() const { return *_battleDeckAll; }
    lobby::SlotsBoxUnlocking::SlotsBoxUnlockingUI& SlotsBoxUnlocking() const { return *_slotsBoxUnlocking; }
    lobby::UnlockBoxModal& UnlockBoxModal() const { return *_unlockBoxModal; }
    lobby::UnboxingVisualizer& UnboxingVisualizer() const { return *_unboxingVisualizer; }
    // This is the same view that Init hands to the unboxing visualizer, so single rewards and
    // unboxings share one reward view.
    lobby::RewardVisualizer& RewardVisualizer() const { return *_rewardVisualizer; }
    lobby::SeasonsUI& Seasons() const { return *_seasonsUI; }
    lobby::PremiumShopUI& PremiumShop() const { return *_premiumShopUI; }
    lobby::DailyBonusUI& DailyBonus() const { return *_dailyBonus; }
    lobby::DailyMissionsUI& DailyMissions() const { return *_dailyMissions; }
    lobby::OfferInfoModal& OfferInfoModal() const { return *_offerInfoModal; }
    lobby::NotEnoughResourcesModal& NotEnoughResourcesModal() const { return *_notEnoughResourcesModal; }
    lobby::NotEnoughCardsModal& NotEnoughCardsModal() const { return *_notEnoughCardsModal; }
    lobby::PlayerEditModal& PlayerEditModal() const { return *_playerEditModal; }
    lobby::EditNameModal& EditNameModal() const { return *_editNameModal; }
    lobby::EditIcoModal& EditIcoModal() const { return *_editIcoModal; }
    lobby::SettingsModal& SettingsModal() const { return *_settingsModal; }
    lobby::FormOfConfirmPurchaseModal& FormOfConfirmPurchaseModal() const { return *_formOfConfirmPurchaseModal; }
    lobby::PlayerStatisticsModal& PlayerStatisticsModal() const { return *_playerStatisticsModal; }
    lobby::LevelUpModal& LevelUpModal() const { return *_levelUpModal; }

    // Designer wiring.
    void SetNoTapPanel(framework::AbstractPanel* value) { _noTapPanel = value; }
    // Set before Init, which subscribes to this panel's settings and player clicks. A panel set
    // later would be returned by TopPanel(), but its clicks would open neither dialog.
    void SetTopPanel(lobby::TopPanelUI* value) { _topPanel = value; }
    void SetCardInfo(lobby::CardInfoUI* value) { _cardInfo = value; }
    void SetCardSpellInfoAdvanced(lobby::SpellInfoAdvancedModal* value) { _spellInfoAdvancedUI = value; }
    void SetCardsInventory(lobby::CardsInventoryUI* value) { _cardsInventory = value; }
    void SetCollectedCards(lobby::CollectedCardsUI* value) { _collectedCardsUI = value; }
    void SetMergeCards(lobby::MergeCardsUI* value) { _mergeCardsUI = value; }
    void SetButtonBattle(framework::CustomButton* value) { _btnBattle = value; }
    void SetChooseCardModal(lobby::ChooseCardModalUI* value) { _chooseCardModal = value; }
    void SetBattleDeckAll(lobby::BattleDeckAllUI* value) { _battleDeckAll = value; }
    // Set before Init, which initialises this panel and listens to its unlock click; a panel set
    // afterwards gets neither.
    void SetSlotsBoxUnlocking(lobby::SlotsBoxUnlocking::SlotsBoxUnlockingUI* value) { _slotsBoxUnlocking = value; }
    // Read at the moment a slot's unlock is clicked, not during Init. The settings and profile
    // dialogs are looked up the same way, so replacing one of these three later takes effect at
    // the next click.
    void SetUnlockBoxModal(lobby::UnlockBoxModal* value) { _unlockBoxModal = value; }
    void SetUnboxingVisualizer(lobby::UnboxingVisualizer* value) { _unboxingVisualizer = value; }
    // Set before Init, because the unboxing visualizer receives the pointer there. A later change
    // reaches RewardVisualizer() but is not passed on to the unboxing visualizer.
    void SetRewardVisualizer(lobby::RewardVisualizer* value) { _rewardVisualizer = value; }
    // The seasons, daily bonus and daily missions panels are initialised by Init, so a replacement
    // set after it would miss that step.
    void SetSeasons(lobby::SeasonsUI* value) { _seasonsUI = value; }
    void SetPremiumShop(lobby::PremiumShopUI* value) { _premiumShopUI = value; }
    void SetDailyBonus(lobby::DailyBonusUI* value) { _dailyBonus = value; }
    void SetDailyMissions(lobby::DailyMissionsUI* value) { _dailyMissions = value; }
    void SetOfferInfoModal(lobby::OfferInfoModal* value) { _offerInfoModal = value; }
    void SetNotEnoughResourcesModal(lobby::NotEnoughResourcesModal* value) { _notEnoughResourcesModal = value; }
    void SetNotEnoughCardsModal(lobby::NotEnoughCardsModal* value) { _notEnoughCardsModal = value; }
    void SetPlayerEditModal(lobby::PlayerEditModal* value) { _playerEditModal = value; }
    void SetEditNameModal(lobby::EditNameModal* value) { _editNameModal = value; }
    void SetEditIcoModal(lobby::EditIcoModal* value) { _editIcoModal = value; }
    void SetSettingsModal(lobby::SettingsModal* value) { _settingsModal = value; }
    void SetFormOfConfirmPurchaseModal(lobby::FormOfConfirmPurchaseModal* value) { _formOfConfirmPurchaseModal = value; }
    void SetPlayerStatisticsModal(lobby::PlayerStatisticsModal* value) { _playerStatisticsModal = value; }
    void SetLevelUpModal(lobby::LevelUpModal* value) { _levelUpModal = value; }
    // May be left unset, as Init checks for the button before subscribing. It has no getter; the
    // click is heard from outside through OnClickStatisticks().
    void SetButtonStatistics(engine::Button* button) { _btnStatistics = button; }

private:
    // Raised only by the handler that Init attaches to the statistics button.
    engine::Event<> onClickStatisticks;
    engine::Ref<framework::AbstractPanel> _noTapPanel;
    // The tab controllers are held by value, so they exist as soon as this object does and need no
    // setter. They are still to be set up by Init, which attaches the card-kind strip's handler
    // between the Init calls of the cards and card-kind controllers.
    lobby::MainCategoriesController _mainCategoriesController;
    lobby::CardsCategoriesController _cardsCategoriesController;
    lobby::CardsTypesCategoriesController _cardsTypesCategoriesController;
    lobby::BonusesCategoriesController _bonusesCategoriesController;
    // The references below are filled by the setters. A new panel needs a field, a setter and a
    // getter here, and a line in LobbyUI::Init if it has set-up or clicks of its own to connect.
    engine::Ref<lobby::TopPanelUI> _topPanel;
    engine::Ref<lobby::CardInfoUI> _cardInfo;
    engine::Ref<lobby::SpellInfoAdvancedModal> _spellInfoAdvancedUI;
    engine::Ref<lobby::CardsInventoryUI> _cardsInventory;
    engine::Ref<lobby::CollectedCardsUI> _collectedCardsUI;
    engine::Ref<lobby::MergeCardsUI> _mergeCardsUI;
    engine::Ref<framework::CustomButton> _btnBattle;
    engine::Ref<lobby::ChooseCardModalUI> _chooseCardModal;
    engine::Ref<lobby::BattleDeckAllUI> _battleDeckAll;
    engine::Ref<lobby::SlotsBoxUnlocking::SlotsBoxUnlockingUI> _slotsBoxUnlocking;
    engine::Ref<lobby::UnlockBoxModal> _unlockBoxModal;
    engine::Ref<lobby::UnboxingVisualizer> _unboxingVisualizer;
    engine::Ref<lobby::RewardVisualizer> _rewardVisualizer;
    engine::Ref<lobby::SeasonsUI> _seasonsUI;
    engine::Ref<lobby::PremiumShopUI> _premiumShopUI;
    engine::Ref<lobby::DailyBonusUI> _dailyBonus;
    engine::Ref<lobby::DailyMissionsUI> _dailyMissions;
    engine::Ref<lobby::OfferInfoModal> _offerInfoModal;
    engine::Ref<lobby::NotEnoughResourcesModal> _notEnoughResourcesModal;
    engine::Ref<lobby::NotEnoughCardsModal> _notEnoughCardsModal;
    engine::Ref<lobby::PlayerEditModal> _playerEditModal;
    engine::Ref<lobby::EditNameModal> _editNameModal;
    engine::Ref<lobby::EditIcoModal> _editIcoModal;
    engine::Ref<lobby::SettingsModal> _settingsModal;
    engine::Ref<lobby::FormOfConfirmPurchaseModal> _formOfConfirmPurchaseModal;
    engine::Ref<lobby::PlayerStatisticsModal> _playerStatisticsModal;
    engine::Ref<lobby::LevelUpModal> _levelUpModal;
    // The one reference that Init tests with TryGet before use.
    engine::Ref<engine::Button> _btnStatistics;
};

}  // namespace lobby
