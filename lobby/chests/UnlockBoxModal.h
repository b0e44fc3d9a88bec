#pragma once
// The dialog that finishes a chest's unlocking at once for the chest kind's price, whatever time is left,
// with the chest, the time left and the list of what the chest can hold.
// The lobby opens it for a slot whose chest unlocks; it closes itself when that slot unlocks, paid here or
// by the background service. When the player cannot pay, it tells the lobby the resource and how much is
// missing and changes nothing.
#include <optional>
#include <string>

#include "data/enums/GameResources.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/IerarchyItems.h"
#include "framework/ui/ItemIcoValueUI.h"
#include "framework/utils/NumberRange.h"
#include "progress/models/ChestModel.h"

namespace lobby {

class UnlockBoxModal : public framework::BaseModal {
public:
    // The player pressed unlock without enough of the price's resource: the resource and the shortfall.
    engine::EventView<data::GameResources, int> OnNoEnoughResources() {
        return engine::EventView<data::GameResources, int>(onNoEnoughResources);
    }

    // Shows the dialog's content for the saved slot with that id, which must hold a chest, and listens to
    // that slot's unlock only (no longer to the slot it was opened for before).
    void Init(int slotId);
    // The player's press on unlock: pays the chest kind's price and unlocks the slot, or reports the
    // shortfall. A price in anything but a resource is a not-implemented error ("Undefined: " and its name),
    // and nothing is paid. A hidden dialog has no button to press.
    void ClickUnlock();

    int SlotId() const { return _slotId; }
    // The text of a possible reward's quantity: "x2" for 2..2, "1 - 3" for 1..3.
    static std::string QuantityRangeText(const framework::NumberRange<int>& range);

    // Designer wiring: the chest's icon, the time left, the price and its button, and the list of possible
    // rewards (its place-holder and the template of one item).
    struct Parts {
        engine::Image* chestIco = nullptr;
        engine::Text* txtTimeLeft = nullptr;
        framework::ItemIcoValueUI* icoValuePrice = nullptr;
        framework::CustomButton* btnUnlock = nullptr;
        engine::Transform* containsRewards = nullptr;
        std::string rewardTemplate;
    };
    void Configure(const Parts& parts);

    engine::Image* ChestIco() const { return _chestIco.TryGet(); }
    engine::Text* TimeLeft() const { return _txtTimeLeft.TryGet(); }
    framework::ItemIcoValueUI* Price() const { return _icoValuePrice.TryGet(); }
    std::vector<framework::ItemIcoValueUI*> ContainsRewards() const { return _containsRewards.Items(); }

protected:
    void Awake() override;
    // The time left of the slot's unlocking, while the dialog is shown.
    void Update() override;

private:
    void OnUnlocked();
    void ShowRewardsCanDrop();

    engine::Event<data::GameResources, int> onNoEnoughResources;
    engine::Ref<engine::Image> _chestIco;
    engine::Ref<engine::Text> _txtTimeLeft;
    engine::Ref<framework::ItemIcoValueUI> _icoValuePrice;
    engine::Ref<framework::CustomButton> _btnUnlock;
    framework::IerarchyItems<framework::ItemIcoValueUI> _containsRewards;
    int _slotId = -1;
    std::optional<progress::ChestModel> _chestModel;
    engine::ScopedSubscription _unlockedSubscription;
};

}  // namespace lobby
