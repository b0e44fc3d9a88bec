/*
 * Creates the overlay on demand and takes it through showing and closing. ShowMediation turns on
 * the camera and canvas, picks a view and fills it; a close press in either view comes back
 * through the subscriptions made in Awake and turns both off again. Whether an app is shown is not
 * stored apart but read from the canvas.
 */
#include "app/services/OwnMediations/OwnMediationCore.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/utils/CustomExtensions.h"

namespace app::OwnMediations {

OwnMediationCore* OwnMediationCore::Instance() {
    if (!s_instance) {
        engine::GameObject* go = engine::Instantiate(TEMPLATE);
        auto* core = go ? go->GetComponent<OwnMediationCore>() : nullptr;
        if (!core) throw std::logic_error(std::string("Template '") + TEMPLATE + "' has no OwnMediationCore");
        // Stored only once the component is found, so after a throw the next call tries the
        // template again.
        s_instance = core;
    }
    engine::DontDestroyOnLoad(s_instance->gameObject());
    return s_instance.Get();
}

void OwnMediationCore::Configure(Parts parts) {
    _camera = parts.camera;
    _canvas = parts.canvas;
    _mediationsUI = parts.mediationsUI;
    _mediationsModels = std::move(parts.mediationsModels);
}

void OwnMediationCore::Awake() {
    for (AbstractMediationUI* view : _mediationsUI.All())
        _closes.emplace_back(view->OnClickClose().Subscribe([this] { OnClickClose(); }));
    SetVisible(false);
}

void OwnMediationCore::ShowRandomMediation() {
    ShowMediation(framework::CustomExtensions::Random(_mediationsModels.Keys()));
}

void OwnMediationCore::ShowMediation(Mediations app) {
    SetVisible(true);
    // A view left from an earlier call in the other orientation would otherwise stay on beside the
    // new one.
    _mediationsUI.HideAll();
    // The orientation is read once per showing; turning the screen afterwards does not swap the
    // views here.
    AbstractMediationUI* view = _mediationsUI.Get(CurrentScreenOrientation());
    const AbstractMediationUI::Model& model = _mediationsModels[app];
    view->Show();
    view->SetModel(model);
    view->EnableTimer();
}

bool OwnMediationCore::IsShowed() const { return _canvas && _canvas->enabled(); }

void OwnMediationCore::OnClickClose() {
    _mediationsUI.HideAll();
    SetVisible(false);
}

void OwnMediationCore::SetVisible(bool visible) {
    if (auto* camera = _camera.TryGet()) camera->SetEnabled(visible);
    if (auto* canvas = _canvas.TryGet()) canvas->SetEnabled(visible);
}

}  // namespace app::OwnMediations
