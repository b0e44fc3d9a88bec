#pragma once
// The profile dialog: the shown player with three buttons, change the avatar icon, change the name, show
// the statistics. It only announces the clicks; the lobby opens the dialogs that follow. The shown player is
// the saved player section (which keeps its place across loads of the progress) or a caller's profile that
// outlives the dialog.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"
#include "progress/sections/IPlayerData.h"

namespace lobby {

class PlayerEditModal : public framework::BaseModal {
public:
    engine::EventView<const progress::IPlayerData*> OnClickEditIco() {
        return engine::EventView<const progress::IPlayerData*>(onClickEditIco);
    }
    engine::EventView<const progress::IPlayerData*> OnClickEditName() {
        return engine::EventView<const progress::IPlayerData*>(onClickEditName);
    }
    engine::EventView<> OnClickStatisticks() { return engine::EventView<>(onClickStatisticks); }

    // Designer wiring.
    void SetButtons(framework::CustomButton* editIco, framework::CustomButton* editName,
                    framework::CustomButton* statistics) {
        _btnEditIco = editIco;
        _btnEditName = editName;
        _btnStatistics = statistics;
    }
    void SetCaption(engine::Text* text) { _caption = text; }

    // Only stores the profile shown.
    void SetModel(const progress::IPlayerData* playerData) { _playerData = playerData; }
    const progress::IPlayerData* PlayerData() const { return _playerData; }
    // Writes the player's name, level and rating.
    void UpdateVisual();

    // The three buttons.
    void ClickEditIco() { onClickEditIco.Invoke(_playerData); }
    void ClickEditName() { onClickEditName.Invoke(_playerData); }
    void ClickStatistics() { onClickStatisticks.Invoke(); }

protected:
    void Awake() override;

private:
    engine::Event<const progress::IPlayerData*> onClickEditIco;
    engine::Event<const progress::IPlayerData*> onClickEditName;
    engine::Event<> onClickStatisticks;

    engine::Ref<framework::CustomButton> _btnEditIco;
    engine::Ref<framework::CustomButton> _btnEditName;
    engine::Ref<framework::CustomButton> _btnStatistics;
    engine::Ref<engine::Text> _caption;
    const progress::IPlayerData* _playerData = nullptr;
};

}  // namespace lobby
