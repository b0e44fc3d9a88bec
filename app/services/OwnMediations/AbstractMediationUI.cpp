/*
 * Fills a promotion view from a model and ties its buttons to the enabled state of its object.
 * Configure has to come first, as enabling and SetModel both use the parts it stores. A close
 * press is only passed on as an event; hiding the view is left to the listener.
 */
#include "app/services/OwnMediations/AbstractMediationUI.h"

#include "engine/platform/Application.h"
#include "framework/utils/GameFuncs.h"

namespace app::OwnMediations {

void AbstractMediationUI::Configure(const Parts& parts) {
    _image = parts.image;
    _txtTitle = parts.txtTitle;
    _txtDescription = parts.txtDescription;
    _icoApp = parts.icoApp;
    _ratingUI = parts.ratingUI;
    _btnClose = parts.btnClose;
    _btnPlay = parts.btnPlay;
    _btnPlayAnimator = parts.btnPlayAnimator;
    _timerToClose = parts.timerToClose;
}

void AbstractMediationUI::Awake() {
    Panel::Awake();
    _isON = engine::Animator::StringToHash("is_ON");
}

void AbstractMediationUI::OnEnable() {
    Panel::OnEnable();
    _close = _btnClose->OnClick().Subscribe([this] { onClickClose.Invoke(); });
    // The link is read at the press, not at binding, so a model set after the view was enabled is
    // the one opened.
    _play = _btnPlay->OnClick().Subscribe([this] { engine::Application::OpenURL(_url); });
    framework::GameFuncs::Instance()->DoActionAfterFrame(this, 1, [this] {
        if (auto* animator = _btnPlayAnimator.TryGet()) animator->SetBool(_isON, true);
    });
}

void AbstractMediationUI::OnDisable() {
    _close = {};
    _play = {};
    Panel::OnDisable();
}

void AbstractMediationUI::SetModel(const Model& model) {
    _txtTitle->SetText(model.title);
    _txtDescription->SetText(model.description);
    SetImage(model);
    _icoApp->SetSprite(model.icoApp);
    _url = model.url;
    _ratingUI->SetData(model.rating);
}

}  // namespace app::OwnMediations
