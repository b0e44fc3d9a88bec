/*
 * Turns pointer events on a card's spell buttons into casts. A press that passes the checks starts
 * the button's drag, each drag step refreshes _selectedCard from what lies under the pointer, and
 * the end of the drag uses the spell on that card or reports that there was no target. Listeners
 * are told of each stage through events, which is how highlights and warnings can follow without
 * this class knowing them. The start of a turn cuts a running drag short, and _selectedCard must
 * be empty by then so that nothing is cast.
 */
#include "battle/targeting/CardSpellsHandler.h"

#include "battle/targeting/TargetsUnderPointer.h"
#include "engine/core/CachedCast.h"
#include "battle/turns/PlayersTurnsController.h"
#include "battle/visuals/CardSpellsVisualizerUI.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/GameFuncs.h"

namespace battle {

CardSpellsHandler::CardSpellsHandler(engine::Canvas* canvas, AbstractCard* card, FuncGetCardsInBattle funcGetCardsInBattle,
                                     FuncIsActiveTurn funcIsActiveTurn, FuncIsCanUseCardSpell funcIsCanUseCardSpell,
                                     PlayersTurnsController& playersTurnsController)
    : _currentCard(card),
      _funcGetCardsInBattle(std::move(funcGetCardsInBattle)),
      _funcIsActiveTurn(std::move(funcIsActiveTurn)),
      _funcIsCanUseCardSpell(std::move(funcIsCanUseCardSpell)),
      _playersTurnsController(playersTurnsController),
      _canvas(canvas) {
    _subscriptions.emplace_back(playersTurnsController.OnStartTurn().Subscribe([this](Teams team) { OnStartTurn(team); }));
    // A card without spells, or without a spell row below, leaves _visualizer empty. Buttons then
    // returns an empty list and the turn listener has nothing to do.
    if (!engine::CachedCast<ICardWithSpells*>(card)) return;
    auto* visualizer = card->gameObject()->GetComponentInChildren<CardSpellsVisualizerUI>(true);
    if (!visualizer) return;
    _visualizer = visualizer;
    _subscriptions.emplace_back(visualizer->OnPointerDownActiveToTargetSpell().Subscribe(
        [this](ActiveToTargetSpellButton* b) { OnPointerDown_ActiveToTargetSpell(b); }));
    _subscriptions.emplace_back(visualizer->OnPointerUpActiveToTargetSpell().Subscribe(
        [this](ActiveToTargetSpellButton* b) { OnPointerUp_ActiveToTargetSpell(b); }));
    _subscriptions.emplace_back(visualizer->OnStartDragActiveToTargetSpell().Subscribe(
        [this](ActiveToTargetSpellButton* b) { OnStartDrag_ActiveToTargetSpell(b); }));
    _subscriptions.emplace_back(visualizer->OnDraggingActiveToTargetSpell().Subscribe(
        [this](ActiveToTargetSpellButton* b) { OnDragging_ActiveToTargetSpell(b); }));
    _subscriptions.emplace_back(visualizer->OnEndDragActiveToTargetSpell().Subscribe(
        [this](ActiveToTargetSpellButton* b) { OnEndDrag_ActiveToTargetSpell(b); }));
    _subscriptions.emplace_back(visualizer->OnPointerDownPassiveSpell().Subscribe(
        [this](PassiveSpellButton* b) { OnPointerDown_PassiveSpell(b); }));
}

std::vector<BaseSpellButton*> CardSpellsHandler::Buttons() const {
    auto* visualizer = _visualizer.TryGet();
    return visualizer ? visualizer->Spells().ToVector() : std::vector<BaseSpellButton*>{};
}

// Static and given the reference itself, so the delayed call made at the end of a drag needs no
// living handler.
void CardSpellsHandler::ShowSpells(const engine::Ref<CardSpellsVisualizerUI>& visualizer) {
    auto* v = visualizer.TryGet();
    if (!v) return;
    for (BaseSpellButton* button : v->Spells())
        if (auto* panel = button ? button->Panel() : nullptr) panel->Show();
}

bool CardSpellsHandler::IsTurnAndCanCast() const {
    AbstractCard* card = CurrentCard();
    return card && _funcIsActiveTurn(card->CurrentTeam()) && _funcIsCanUseCardSpell(card);
}

void CardSpellsHandler::OnPointerDown_ActiveToTargetSpell(ActiveToTargetSpellButton* button) {
    AbstractCard* card = CurrentCard();
    SpellModel* model = button ? button->Model() : nullptr;
    if (!card || !model || !model->IsEnabled()) return;
    // A card in its dying fade casts nothing: it would vanish under the finger with the button in hand.
    if (card->Status() != CardAliveStates::Alive) return;
    if (!_funcIsActiveTurn(card->CurrentTeam())) return;
    // One spell a card a turn: a second one is simply not taken, without a warning.
    if (!_funcIsCanUseCardSpell(card)) return;
    // Silence is tested before mana, so a silenced card that is also short of mana raises only the
    // silence refusal.
    if (card->IsSilenced()) {
        onCanNotUseSpellWhileSilenced.Invoke(button);
        return;
    }
    auto* mana = engine::CachedCast<IContaintsManaComponent*>(card);
    if (!mana) return;
    // Having exactly the cost is enough: with a cost of 3, 3 mana passes and 2 is refused. Nothing
    // is spent here, as the press only begins the drag.
    if (mana->Mana().Current() < model->Upgrade().manaCost) {
        onCanNotUseSpellNotEnoughMana.Invoke(button);
        return;
    }
    button->StartDrag();
}

void CardSpellsHandler::OnPointerUp_ActiveToTargetSpell(ActiveToTargetSpellButton* button) {
    // The turn and the right to cast are asked again, as they may have changed since the press. A
    // release that fails them does not end the drag here; OnStartTurn ends a drag still running
    // when a turn starts.
    if (button && IsTurnAndCanCast() && button->IsDragging()) button->EndDrag();
}

void CardSpellsHandler::OnStartDrag_ActiveToTargetSpell(ActiveToTargetSpellButton* button) {
    onStartDraggingActiveSpell.Invoke(button);
    // A release before the first drag step must not find the target of an earlier drag.
    _selectedCard = nullptr;
    for (BaseSpellButton* other : Buttons())
        if (other && other != button)
            if (auto* panel = other->Panel()) panel->Hide();
}

void CardSpellsHandler::OnDragging_ActiveToTargetSpell(ActiveToTargetSpellButton* button) {
    onDraggingActiveSpell.Invoke(button);
    AbstractCard* card = CurrentCard();
    SpellModel* model = button ? button->Model() : nullptr;
    if (!card || !model) return;
    // Searched afresh at each step, so moving off a card drops the selection. When several cards
    // are found, the first in the returned order is taken.
    const auto targets = TargetsUnderPointer::Find(
        model->Data().TargetsTypes(), card, _funcGetCardsInBattle ? _funcGetCardsInBattle() : std::vector<AbstractCard*>{},
        TargetsUnderPointer::PointerOnCanvas(_canvas.TryGet()), RADIUS_CHECK_CARDS);
    if (targets.empty()) {
        _selectedCard = nullptr;
        onNoTargetSpell.Invoke();
    } else {
        _selectedCard = targets.front();
        onSelectingTargetSpell.Invoke(targets.front());
    }
}

void CardSpellsHandler::OnEndDrag_ActiveToTargetSpell(ActiveToTargetSpellButton* button) {
    // Raised ahead of the checks below, so listeners can undo their drag visuals even when the
    // cast is dropped.
    onEndDraggingActiveSpell.Invoke(button);
    AbstractCard* card = CurrentCard();
    // After the turn has passed to another team, the drag ends with no use and no warning.
    if (!card || card->CurrentTeam() != _playersTurnsController.CurrentTurn()) return;
    if (AbstractCard* target = _selectedCard.TryGet()) {
        // Listeners let go of the target before the spell acts on it, while the card is still as
        // it was selected.
        onNoTargetSpell.Invoke();
        if (SpellModel* model = button ? button->Model() : nullptr) model->Use(target);
    } else {
        onCanNotUseSpellNoTarget.Invoke();
    }
    if (auto* panel = button ? button->Panel() : nullptr) panel->Hide();
    // The lambda captures this copy and not the handler, which may be gone when the delay of 1
    // second is over.
    engine::Ref<CardSpellsVisualizerUI> visualizer = _visualizer;
    framework::GameFuncs::Instance()->DoActionAfterTime(card, TIME_TO_SHOW_SPELLS, [visualizer] { ShowSpells(visualizer); });
    _selectedCard = nullptr;
}

void CardSpellsHandler::OnPointerDown_PassiveSpell(PassiveSpellButton* button) { onCanNotUsePassiveSpell.Invoke(button); }

// The team is ignored: the start of either side's turn ends a drag in progress.
void CardSpellsHandler::OnStartTurn(Teams) {
    for (BaseSpellButton* button : Buttons()) {
        SpellModel* model = button ? button->Model() : nullptr;
        if (!model) continue;
        const data::SpellActions type = model->Data().ActionType();
        switch (type) {
            case data::SpellActions::Passive:
                break;
            case data::SpellActions::ActiveToTarget: {
                auto* active = engine::CachedCast<ActiveToTargetSpellButton*>(button);
                if (!active || !active->IsDragging()) break;
                // Cleared before EndDrag, because a drag that ends with a target still selected
                // could use the spell.
                _selectedCard = nullptr;
                active->EndDrag();
                onNoTargetSpell.Invoke();
                // Brings back at once the buttons hidden when the drag began, with no delay as
                // after a normal release.
                ShowSpells(_visualizer);
                break;
            }
            default:
                framework::CustomDebug::LogError("Undefine type: " + std::string(engine::Enum<data::SpellActions>::Name(type)));
                break;
        }
    }
}

}  // namespace battle
