#pragma once
// The lobby's top bar: a counter per resource with its "+", the VIP badge, the player block and the
// settings button. The bar only announces the presses; the lobby decides what they open. From Init until
// it is destroyed the bar redraws itself when VIP is turned on or ends.
#include <vector>

#include "data/enums/GameResources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/ui/AbstractPanel.h"
#include "lobby/frame/ItemResource.h"
#include "lobby/frame/PlayerUI.h"
#include "progress/sections/IPlayerData.h"

namespace lobby {

class TopPanelUI : public engine::Behaviour {
public:
    // The "+" of a resource's counter was pressed.
    engine::EventView<data::GameResources> OnClickAdd() {
        return engine::EventView<data::GameResources>(onClickAdd);
    }
    engine::EventView<> OnClickSettings() { return engine::EventView<>(onClickSettings); }
    // The player block was pressed; carries the player shown.
    engine::EventView<const progress::IPlayerData&> OnClickPlayer() {
        return engine::EventView<const progress::IPlayerData&>(onClickPlayer);
    }

    // Shows this player (which must outlive the bar: the saved player section does) and wires the
    // buttons and the VIP listeners. Every resource must have its counter: a missing one fails here.
    void Init(const progress::IPlayerData& playerData);
    // Each counter the saved amount, the VIP badge shown exactly while VIP is on, then the player block.
    void UpdateVisual();

    // Designer wiring.
    void AddResource(data::GameResources resource, ItemResource* item) {
        _resources.AddEntry(resource, engine::Ref<ItemResource>(item));
    }
    void SetVipPanel(framework::AbstractPanel* panel) { _pnlVIP = panel; }
    void SetPlayerUI(PlayerUI* playerUI) { _playerUI = playerUI; }
    void SetPlayerButton(engine::Button* button) { _btnPlayer = button; }
    void SetSettingsButton(engine::Button* button) { _btnSettings = button; }
    ItemResource* Resource(data::GameResources resource) const { return _resources.Item(resource).Get(); }
    framework::AbstractPanel* VipPanel() const { return _pnlVIP.TryGet(); }
    engine::Button* SettingsButton() const { return _btnSettings.TryGet(); }

protected:
    // Stops hearing the buttons and VIP.
    void OnDestroy() override;

private:
    engine::Event<data::GameResources> onClickAdd;
    engine::Event<> onClickSettings;
    engine::Event<const progress::IPlayerData&> onClickPlayer;

    framework::InspectorDictionary<data::GameResources, engine::Ref<ItemResource>> _resources;
    engine::Ref<framework::AbstractPanel> _pnlVIP;
    engine::Ref<PlayerUI> _playerUI;
    engine::Ref<engine::Button> _btnPlayer;
    engine::Ref<engine::Button> _btnSettings;
    const progress::IPlayerData* _playerData = nullptr;

    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace lobby
