#pragma once
// The cross-promotion overlay: one object for the whole run, made from the template "CustomMediations" on
// first use, with a camera and a canvas of its own above every scene's, switched on only while an app is
// shown. It advertises one of our other apps, picked at random from its promotion table, in the view that
// fits the screen's orientation; the close button hides it again.
#include "app/services/OwnMediations/AbstractMediationUI.h"
#include "app/services/OwnMediations/Mediations.h"
#include "app/services/OwnMediations/MediationsUI.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/containers/InspectorDictionary.h"

namespace app::OwnMediations {

class OwnMediationCore : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "CustomMediations";

    // The overlay, made from the template when there is none yet; kept over scene loads.
    static OwnMediationCore* Instance();

    // Designer wiring: the camera, the canvas, the two views and the promotion table.
    struct Parts {
        engine::Camera* camera = nullptr;
        engine::Canvas* canvas = nullptr;
        MediationsUI mediationsUI;
        framework::InspectorDictionary<Mediations, AbstractMediationUI::Model> mediationsModels;
    };
    void Configure(Parts parts);

    // Shows an app of the table picked uniformly at random (an empty table is an error).
    void ShowRandomMediation();
    // Switches camera and canvas on and shows the app in the view of the current orientation, with a fresh
    // countdown.
    void ShowMediation(Mediations app);
    // Camera and canvas on: an app is shown.
    bool IsShowed() const;
    const MediationsUI& Views() const { return _mediationsUI; }
    static engine::ScreenOrientation CurrentScreenOrientation() { return engine::Screen::orientation(); }

protected:
    // Listens to both views' close buttons, then switches camera and canvas off.
    void Awake() override;

private:
    void OnClickClose();
    void SetVisible(bool visible);

    static inline engine::Ref<OwnMediationCore> s_instance;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    MediationsUI _mediationsUI;
    framework::InspectorDictionary<Mediations, AbstractMediationUI::Model> _mediationsModels;
    std::vector<engine::ScopedSubscription> _closes;
};

}  // namespace app::OwnMediations
