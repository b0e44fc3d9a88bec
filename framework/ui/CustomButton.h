#pragma once
// The button of the whole game: a Panel around a plain UI button that gives code one click event, two
// visual states with designer colours, a caption, an attention marker and the anchor where the tutorial's
// pointer arrow goes. The click handler is added to the wrapped button when this behaviour is enabled and
// removed when it is disabled, so a hidden (inactive) button never clicks and every enabling adds exactly
// one handler. The state only changes the colour: a DeActive button still clicks.
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/ui/AbstractMarker.h"
#include "framework/ui/Panel.h"

namespace framework {

class CustomButton : public Panel {
public:
    enum class States {
        Active = 0,    // the normal look
        DeActive = 1,  // the greyed look; the button still clicks
    };
    ENGINE_ENUM_IN_CLASS(States, "CustomButton.States", Active, DeActive)

    engine::EventView<> OnClick() { return engine::EventView<>(onClick); }

    // Designer wiring.
    void SetButton(engine::Button* button) { _btn = button; }
    void SetCaption(engine::Text* text) { _txt = text; }
    void SetStateImage(engine::Image* image) { _btnImg = image; }
    InspectorDictionary<States, engine::Color>& StatesColor() { return _statesColor; }
    void SetMarker(AbstractMarker* marker) { _marker = marker; }
    void SetArrowPlaceHolder(engine::Transform* anchor) { _arrowPlaceHolder = anchor; }

    // Colours the state image by the state's colour, then records the state.
    void SetState(States state);
    void SetText(const std::string& text);
    States CurrentState() const { return _currentState; }
    IMarker* Marker() const { return _marker.TryGet(); }
    engine::Transform* ArrowPlaceHolder() const { return _arrowPlaceHolder.TryGet(); }
    engine::Button* Button() const { return _btn.TryGet(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaiseClick() { onClick.Invoke(); }

    engine::Event<> onClick;

    States _currentState = States::Active;
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Text> _txt;
    engine::Ref<engine::Image> _btnImg;
    InspectorDictionary<States, engine::Color> _statesColor;
    engine::Ref<AbstractMarker> _marker;
    engine::Ref<engine::Transform> _arrowPlaceHolder;
    engine::ScopedSubscription _clickSubscription;
};

}  // namespace framework
