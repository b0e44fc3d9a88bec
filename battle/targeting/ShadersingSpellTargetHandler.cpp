/*
 * Shows a spell drag on screen by listening to a CardSpellsHandler. The start, steps and end of
 * the drag scale the button and show, move and hide the link, while the selecting and no-target
 * events light and fade the outline of the card aimed at. _lastSelectedTargetCard ties the last
 * two together, telling which outline has to be faded.
 */
#include "battle/targeting/ShadersingSpellTargetHandler.h"

#include "battle/targeting/CardSpellsHandler.h"
#include "battle/targeting/EffectLinkToTargetUI.h"
#include "battle/ui/ActiveToTargetSpellButton.h"
#include "framework/effects/ShadersManager.h"

namespace battle {

ShadersingSpellTargetHandler::ShadersingSpellTargetHandler(CardSpellsHandler& cardSpellsHandler,
                                                           EffectLinkToTargetUI* effectLinkToTarget)
    : _cardSpellsHandler(cardSpellsHandler), _effectLinkToTarget(effectLinkToTarget) {
    _subscriptions.emplace_back(cardSpellsHandler.OnStartDraggingActiveSpell().Subscribe(
        [this](ActiveToTargetSpellButton* b) { OnStartDragging(b); }));
    _subscriptions.emplace_back(
        cardSpellsHandler.OnDraggingActiveSpell().Subscribe([this](ActiveToTargetSpellButton* b) { OnDragging(b); }));
    _subscriptions.emplace_back(cardSpellsHandler.OnEndDraggingActiveSpell().Subscribe(
        [this](ActiveToTargetSpellButton* b) { OnEndDragging(b); }));
    _subscriptions.emplace_back(
        cardSpellsHandler.OnSelectingTargetSpell().Subscribe([this](AbstractCard* card) { OnSelecting(card); }));
    _subscriptions.emplace_back(cardSpellsHandler.OnNoTargetSpell().Subscribe([this] { OnNoTarget(); }));
}

void ShadersingSpellTargetHandler::OnStartDragging(ActiveToTargetSpellButton* button) {
    button->transform()->SetLocalScale(SCALE_SPELL_WHILE_DRAGGING);
    if (auto* link = _effectLinkToTarget.TryGet()) {
        link->Show();
        // Set once per drag: later steps move only the end marker, so the line stays rooted where
        // the button was.
        link->transform()->SetPosition(button->transform()->position());
    }
}

void ShadersingSpellTargetHandler::OnDragging(ActiveToTargetSpellButton* button) {
    auto* link = _effectLinkToTarget.TryGet();
    if (!link) return;
    const engine::Vector3 p = button->transform()->position();
    link->SetTarget({p.x, p.y});
    link->transform()->SetAsLastSibling();
}

void ShadersingSpellTargetHandler::OnEndDragging(ActiveToTargetSpellButton* button) {
    if (auto* link = _effectLinkToTarget.TryGet()) link->Hide();
    button->transform()->SetLocalScale(BaseSpellButton::DEFAULT_SCALE);
}

// Leaves _lastSelectedTargetCard as it is, so both callers set it afterwards; changing it first
// would fade the wrong card or none.
void ShadersingSpellTargetHandler::FadeOutLast() {
    AbstractCard* last = _lastSelectedTargetCard.TryGet();
    framework::ShadersManager* shaders = last ? last->ShadersManager() : nullptr;
    if (!shaders) return;
    auto& select = shaders->select;
    select.InterpolateController.Interpolate(select.Interpolate.Value(), 0, TIME_FADE_OUT);
}

void ShadersingSpellTargetHandler::OnSelecting(AbstractCard* card) {
    // Selection is raised again at each drag step over the same card. Without this test the
    // fade-in would restart from 0 every time.
    if (!card || _lastSelectedTargetCard == card) return;
    FadeOutLast();
    // Recorded even if the card turns out to have no effects, so the previous outline is not faded
    // again at each step.
    _lastSelectedTargetCard = card;
    framework::ShadersManager* shaders = card->ShadersManager();
    if (!shaders) return;
    AbstractCard* caster = _cardSpellsHandler.CurrentCard();
    // Green marks a target of the caster's own team and red another team's; red is also used when
    // the caster is gone.
    const bool ownTeam = caster && caster->CurrentTeam() == card->CurrentTeam();
    auto& select = shaders->select;
    select.Enabled().SetValue(true);
    select.Color.SetValue(ownTeam ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
    select.InterpolateController.Interpolate(0, 1, TIME_FADE_IN);
}

void ShadersingSpellTargetHandler::OnNoTarget() {
    FadeOutLast();
    // Forgetting the card lets the same one light up again when the pointer returns to it.
    _lastSelectedTargetCard = nullptr;
}

}  // namespace battle
