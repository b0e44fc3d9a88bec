#pragma once
// The player block of the lobby's top bar and of the profile dialogs: the name, "LVL" and the level, the
// experience bar towards the next level and the avatar icon, in the VIP look while VIP is on. Given the
// player through SetModel, drawn by UpdateVisual.
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/containers/InspectorMap.h"
#include "framework/ui/SmoothBarUI.h"
#include "progress/sections/IPlayerData.h"

namespace lobby {

class PlayerUI : public engine::Behaviour {
public:
    enum class States {
        Base = 0,  // the usual look
        VIP = 1,   // the look while VIP is on
    };
    ENGINE_ENUM_IN_CLASS(States, "PlayerUI.States", Base, VIP)

    // The colours of one look.
    struct StateData {
        engine::Color colorLevelBody;   // the level badge
        engine::Color colorBG;          // the badge's background
        engine::Color colorFillAmount;  // the experience bar's fill
        ENGINE_FIELDS(colorLevelBody, colorBG, colorFillAmount)
    };

    // Only stores the player, which must outlive this block (the saved player section does).
    void SetModel(const progress::IPlayerData& playerData) { _playerData = &playerData; }
    // Name = the login, level = "LVL " and the level, the bar glides to the experience gained towards the
    // next level (full at the top level, which has no next one), the saved player's icon, and the look of
    // the saved VIP state. With no player it logs "_playerData == null" and changes nothing.
    void UpdateVisual();

    // Where the name sits and how large it is written (the profile dialog places its edit button by them).
    engine::Vector2 TxtNameAnchoredPos() const;
    float TxtNameFontSize() const;

    // Designer wiring.
    void SetLevelText(engine::Text* text) { _txtLevel = text; }
    void SetNameText(engine::Text* text) { _txtName = text; }
    void SetExperienceBar(framework::SmoothBarUI* bar) { _barExperience = bar; }
    void SetLevelBodyImage(engine::Image* image) { _levelBodyImg = image; }
    void SetLevelBGImage(engine::Image* image) { _levelBGImg = image; }
    void SetIcoImage(engine::Image* image) { _imgIco = image; }
    framework::InspectorMap<States, StateData>& StatesData() { return _states; }

private:
    engine::Ref<engine::Text> _txtLevel;
    engine::Ref<engine::Text> _txtName;
    engine::Ref<framework::SmoothBarUI> _barExperience;
    engine::Ref<engine::Image> _levelBodyImg;
    engine::Ref<engine::Image> _levelBGImg;
    engine::Ref<engine::Image> _imgIco;
    framework::InspectorMap<States, StateData> _states;
    const progress::IPlayerData* _playerData = nullptr;
};

}  // namespace lobby
