#pragma once
// A button of one spell in a hero card's spell row: the spell's icon; a click raises onClick.
#include "battle/spells/SpellModel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/AbstractPanel.h"

namespace battle {

class BaseSpellButton : public engine::Behaviour {
public:
    static constexpr engine::Vector3 DEFAULT_SCALE{1, 1, 1};

    engine::EventView<> OnClick() { return engine::EventView<>(onClick); }
    SpellModel* Model() const { return _model; }
    framework::AbstractPanel* Panel() const { return _panel.TryGet(); }

    // Keeps the model, shows the spell's icon and listens to the button's click.
    virtual void Init(SpellModel& model);
    virtual void OnStartReload() {}
    virtual void OnChangeTimeLeft(float) {}

    // Designer wiring.
    void SetIco(engine::Image* ico) { _ico = ico; }
    void SetButton(engine::Button* button) { _btn = button; }
    void SetPanel(framework::AbstractPanel* panel) { _panel = panel; }

protected:
    void OnDestroy() override;

private:
    engine::Event<> onClick;
    SpellModel* _model = nullptr;
    engine::Ref<engine::Image> _ico;
    engine::Ref<engine::Button> _btn;
    engine::Ref<framework::AbstractPanel> _panel;
    engine::ScopedSubscription _onButtonClick;
};

}  // namespace battle
