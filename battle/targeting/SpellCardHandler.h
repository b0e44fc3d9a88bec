#pragma once
// The drag of one spell card from the hand onto a target: while the card dragger drags it, each frame the
// card under the finger that its spell may reach is selected (onSelecting) or the selection goes
// (onNoTargetSpell); when the player releases it over a target, the card leaves the hand's layout and its
// spell is played on the target (onUse). A drag that was cancelled (the turn ran out) plays nothing.
#include <functional>
#include <vector>

#include "battle/cards/SpellCard.h"
#include "battle/drag/CardDragger.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace battle {


class SpellCardHandler {
public:
    static constexpr float RADIUS_CHECK_CARDS = 1.3f;
    using FuncGetCards = std::function<std::vector<AbstractCard*>()>;

    // Listens to the card's death and to the dragger's start and end of a drag.
    SpellCardHandler(engine::Canvas* canvas, SpellCard* spellCard, CardDragger* cardDragger, FuncGetCards funcGetCards);
    ~SpellCardHandler();
    SpellCardHandler(const SpellCardHandler&) = delete;
    SpellCardHandler& operator=(const SpellCardHandler&) = delete;

    engine::EventView<AbstractCard*> OnUse() { return engine::EventView<AbstractCard*>(onUse); }
    engine::EventView<AbstractCard*> OnSelecting() { return engine::EventView<AbstractCard*>(onSelecting); }
    // Called when no target lies under the finger any more.
    std::function<void()> onNoTargetSpell;

    AbstractCard* SelectedCard() const { return _selectedCard.TryGet(); }

private:
    void OnStartDrag(AbstractCard* card);
    void OnEndDrag(AbstractCard* card);
    void OnKilled();
    void Step();
    void StopStep();

    engine::Event<AbstractCard*> onUse;
    engine::Event<AbstractCard*> onSelecting;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<SpellCard> _spellCard;
    engine::Ref<CardDragger> _cardDragger;
    FuncGetCards _funcGetCards;
    engine::CoroutineHandle _step;
    engine::Ref<AbstractCard> _selectedCard;
    engine::ScopedSubscription _onKilled;
    engine::ScopedSubscription _onStartDrag;
    engine::ScopedSubscription _onEndDrag;
};

}  // namespace battle
