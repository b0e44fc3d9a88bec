/*
 * Poses a page's parts from the single number t: Interpolate places the mask and sets the shadow's
 * strength, then Refresh derives the other parts from the mask, which therefore has to be placed
 * first.
 */
#include "framework/ui/Page.h"

#include "engine/core/GameObject.h"

namespace framework {

namespace {
// Turns a transform so that its world rotation is `degrees`.
void SetWorldRotation(engine::Transform* t, float degrees) {
    const float parent = t->parent() ? t->parent()->rotation() : 0.f;
    // Flat rotations add up, so under a parent at 30 degrees a world rotation of 90 needs a local
    // one of 60.
    t->SetLocalRotation(degrees - parent);
}
}  // namespace

void Page::Configure(const Parts& p, engine::AnimationCurve alphaBackShadowCurve) {
    _page = p.page;
    _mask = p.mask;
    _front = p.front;
    _back = p.back;
    _backChild = p.backChild;
    _shadow = p.shadow;
    _shadowBackMask = p.shadowBackMask;
    _shadowBack = p.shadowBack;
    _frontImage = p.frontImage;
    _backImage = p.backImage;
    _shadowBackImage = p.shadowBackImage;
    _alphaBackShadowCurve = std::move(alphaBackShadowCurve);
}

void Page::Interpolate(float t) {
    _currentInterpolate = t;
    auto* mask = _mask.Get();
    mask->SetAnchoredPosition({(1 - t) * _page->rect().width, mask->anchoredPosition().y});
    // Halfway, at t = 0.5, the mask stands at 135 degrees and half the page's width, and Refresh
    // then turns the back by -45.
    mask->SetLocalRotation(t * 90 + 90);
    const bool shadowShown = t > 0.01f && t < 0.99f;
    _shadowBackMask->gameObject()->SetActive(shadowShown);
    if (shadowShown) _shadowBackImage->SetColor({0, 0, 0, _alphaBackShadowCurve.Evaluate(t)});
    Refresh();
}

void Page::Refresh() {
    auto* mask = _mask.Get();
    _front->SetPosition(_page->position());
    SetWorldRotation(_front.Get(), _page->rotation());
    _back->SetLocalRotation(-(180 - mask->localRotation()));
    _backChild->SetAnchoredPosition({-mask->anchoredPosition().x, _backChild->anchoredPosition().y});
    auto* shadow = _shadow.Get();
    shadow->SetParent(mask, false);
    shadow->SetAnchoredPosition({0, 0});
    shadow->SetLocalRotation(0);
    // The shadow was zeroed under the mask to take its pose; this call keeps that world pose while
    // moving it under _backChild, which must already be in place.
    shadow->SetParent(_backChild.Get(), true);
    _shadowBack->SetPosition(mask->position());
    SetWorldRotation(_shadowBack.Get(), mask->rotation());
}

}  // namespace framework
