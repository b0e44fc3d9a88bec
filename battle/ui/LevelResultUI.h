#pragma once
// The battle's result panel: the outcome's caption in the outcome's colours, the rating change and the
// rewards already entered into the progress. Its OK button leaves for the lobby through the preloader.
// The result sequence fills it in this order: shown, SwitchTo, UpdateMMR, UpdateRewards.
#include <string>
#include <vector>

#include "battle/level/LevelEnds.h"
#include "battle/level/LevelReward.h"
#include "battle/ui/ItemLevelReward.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/ui/AnimPanel.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/IerarchyItems.h"

namespace battle {

class LevelResultUI : public framework::AnimPanel {
public:
    static constexpr const char* LOBBY_SCENE = "Lobby";
    static constexpr const char* CHEST_SLOTS_FULL = "CHEST SLOTS FULL !";

    // The look of one outcome.
    struct Data {
        engine::Color txtColorWinLoose;
        std::string textWinLoose;  // a key of the text table
        ENGINE_FIELDS(txtColorWinLoose, textWinLoose)
    };

    using framework::AbstractPanel::SwitchTo;  // showing and hiding the panel
    // With the outcome's colour c: caption c, its outline and shadow (0.1 c, alpha 0.5), both gradients
    // (0.5 c, alpha 1); the caption reads the outcome's text in the current language.
    void SwitchTo(LevelEnds levelEnds);
    // "1000 mmr " and the change: green "+25" for a gain, red "-24" for a loss, red "0" for none.
    void UpdateMMR(int lastMMR, int newMMR);
    // One row per reward, in order. A chest while no chest slot is free reads "CHEST SLOTS FULL !" with its
    // warning shown; any other reward reads "+" and the quantity with its warning hidden.
    void UpdateRewards(const std::vector<LevelReward>& rewards);

    framework::IerarchyItems<ItemLevelReward>& Rewards() { return _rewards; }

    // Designer wiring. The outline and the shadow are effects of the caption text itself.
    void SetButtonOK(framework::CustomButton* button) { _btnOK = button; }
    void SetGradients(engine::Image* left, engine::Image* right) {
        _imgGradientLeft = left;
        _imgGradientRight = right;
    }
    void SetTxtResultWinLoose(engine::Text* text) { _txtResultWinLoose = text; }
    void SetTxtMMR(engine::Text* text) { _txtMMR = text; }
    void SetData(LevelEnds levelEnds, Data data) { _mapData.AddEntry(levelEnds, std::move(data)); }

protected:
    void Awake() override;

private:
    engine::Ref<framework::CustomButton> _btnOK;
    engine::Ref<engine::Image> _imgGradientLeft;
    engine::Ref<engine::Image> _imgGradientRight;
    engine::Ref<engine::Text> _txtResultWinLoose;
    framework::InspectorDictionary<LevelEnds, Data> _mapData;
    framework::IerarchyItems<ItemLevelReward> _rewards;
    engine::Ref<engine::Text> _txtMMR;
};

}  // namespace battle
