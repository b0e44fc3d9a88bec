#pragma once
// The panel of one spell of a card: its icon, caption (as written in the spells data set), localised
// description, a "passive" badge for a spell that works by itself, one line per number of the spell, and
// an info button that asks for the spell's details.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/IerarchyItems.h"
#include "lobby/cards/SpellInfoStatUI.h"
#include "progress/models/SpellDataModel.h"

namespace lobby {

class SpellInfoMiniUI : public engine::Behaviour {
public:
    engine::EventView<> OnClickInfo() { return engine::EventView<>(onClickInfo); }

    // Designer wiring.
    struct Parts {
        engine::Image* ico = nullptr;
        engine::Text* caption = nullptr;
        engine::Text* description = nullptr;
        framework::AbstractPanel* pnlPassive = nullptr;
        engine::Transform* statsPlaceHolder = nullptr;
        std::string statTemplate;
        engine::Button* btnInfo = nullptr;  // none on the large panel of the details dialog
    };
    void Configure(const Parts& parts);

    // Shows the spell.
    void Init(const progress::SpellDataModel& spellDataModel);

    engine::Image* Ico() const { return _ico.TryGet(); }
    engine::Text* Caption() const { return _caption.TryGet(); }
    engine::Text* Description() const { return _description.TryGet(); }
    framework::AbstractPanel* PanelPassive() const { return _pnlPassive.TryGet(); }
    std::vector<SpellInfoStatUI*> Stats() const { return _stats.Items(); }
    engine::Button* ButtonInfo() const { return _btnInfo.TryGet(); }

    // A number as its default text: 2.5 as "2.5", 10 as "10".
    static std::string FloatText(float value);

protected:
    // The info button tells onClickInfo.
    void Awake() override;

private:
    engine::Event<> onClickInfo;

    engine::Ref<engine::Image> _ico;
    engine::Ref<engine::Text> _caption;
    engine::Ref<engine::Text> _description;
    engine::Ref<framework::AbstractPanel> _pnlPassive;
    framework::IerarchyItems<SpellInfoStatUI> _stats;
    engine::Ref<engine::Button> _btnInfo;
};

}  // namespace lobby
