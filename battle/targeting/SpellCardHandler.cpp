/*
 * Turns the dragger's start and end events, filtered to one spell card, into a per-frame target
 * search and a final play. While a drag runs, a coroutine repeats Step, which keeps its first hit
 * in _selectedCard. The end of the drag stops the coroutine, takes that selection and plays the
 * spell on it, so the target is the one from the latest step, not searched anew on release.
 */
#include "battle/targeting/SpellCardHandler.h"

#include <algorithm>

#include "battle/drag/CardDragger.h"
#include "battle/targeting/TargetsUnderPointer.h"
#include "battle/spells/SpellModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/OwnerGuard.h"

namespace battle {
namespace {

// Runs the step at once and then every frame while the owner lives.
engine::Coroutine EveryFrame(framework::OwnerGuard owner, std::function<void()> step) {
    while (owner.Alive()) {
        step();
        co_await engine::NextFrame();
    }
}

}  // namespace

SpellCardHandler::SpellCardHandler(engine::Canvas* canvas, SpellCard* spellCard, CardDragger* cardDragger,
                                   FuncGetCards funcGetCards)
    : _canvas(canvas), _spellCard(spellCard), _cardDragger(cardDragger), _funcGetCards(std::move(funcGetCards)) {
    _onKilled = spellCard->OnKilled().Subscribe([this](AbstractCard*) { OnKilled(); });
    if (cardDragger) {
        _onStartDrag = cardDragger->OnStartDrag().Subscribe([this](AbstractCard* card) { OnStartDrag(card); });
        _onEndDrag = cardDragger->OnEndDrag().Subscribe([this](AbstractCard* card) { OnEndDrag(card); });
    }
}

// The running step captures this handler while its guard watches the card, so it must be stopped
// here or it would go on with a destroyed handler.
SpellCardHandler::~SpellCardHandler() { StopStep(); }

void SpellCardHandler::StopStep() {
    if (framework::GameFuncs::HasInstance()) framework::GameFuncs::Instance()->TryStopCorutine(_step);
    _step = {};
}

void SpellCardHandler::OnStartDrag(AbstractCard* card) {
    SpellCard* spellCard = _spellCard.TryGet();
    if (!spellCard || card != spellCard) return;
    // A start that follows another without an end between them must not leave two loops running.
    StopStep();
    _step = framework::GameFuncs::Instance()->StartCoroutine(EveryFrame(framework::OwnerGuard(spellCard), [this] { Step(); }));
}

void SpellCardHandler::Step() {
    SpellCard* spellCard = _spellCard.TryGet();
    if (!spellCard) return;
    // A spell card is never its own target.
    std::vector<data::SpellTargets> kinds = spellCard->GetSpellModel()->Data().TargetsTypes();
    std::erase(kinds, data::SpellTargets::Self);
    const auto targets = TargetsUnderPointer::Find(kinds, spellCard, _funcGetCards ? _funcGetCards() : std::vector<AbstractCard*>{},
                                                   TargetsUnderPointer::PointerOnCanvas(_canvas.TryGet()),
                                                   RADIUS_CHECK_CARDS);
    if (!targets.empty()) {
        // The first hit wins, not the nearest: with kinds Enemy then Allied, an enemy 1.2 away
        // beats an ally 0.1 away.
        _selectedCard = targets.front();
        onSelecting.Invoke(targets.front());
    } else {
        _selectedCard = nullptr;
        // Called on each frame without a target, not just when the selection is lost, so the
        // callee must bear repeats.
        if (onNoTargetSpell) onNoTargetSpell();
    }
}

void SpellCardHandler::OnEndDrag(AbstractCard* card) {
    SpellCard* spellCard = _spellCard.TryGet();
    if (!spellCard || card != spellCard) return;
    StopStep();
    AbstractCard* target = _selectedCard.TryGet();
    // Cleared before the play, so code that runs inside Use or onUse already sees no selected
    // card.
    _selectedCard = nullptr;
    // A drag the player did not end himself (the turn ran out) casts nothing: the card stays in the hand.
    CardDragger* dragger = _cardDragger.TryGet();
    if (dragger && dragger->IsCancelled()) {
        if (target && onNoTargetSpell) onNoTargetSpell();
        return;
    }
    if (!target) return;
    if (auto* canvas = _canvas.TryGet()) spellCard->gameObject()->SetParent(canvas->gameObject(), true);
    spellCard->Use(target);
    onUse.Invoke(target);
}

void SpellCardHandler::OnKilled() {
    StopStep();
    _onKilled.Reset();
    _onStartDrag.Reset();
    _onEndDrag.Reset();
}

}  // namespace battle
