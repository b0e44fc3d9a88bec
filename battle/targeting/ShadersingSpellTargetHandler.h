#pragma once
// The look of a spell button's drag: the dragged button grows, a link runs from where the drag began to the
// button, and the card the spell would land on glows green (the caster's team) or red (an opponent).
#include <vector>

#include "battle/cards/AbstractCard.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace battle {

class ActiveToTargetSpellButton;
class CardSpellsHandler;
class EffectLinkToTargetUI;

class ShadersingSpellTargetHandler {
public:
    static constexpr engine::Vector3 SCALE_SPELL_WHILE_DRAGGING{2, 2, 2};
    static constexpr float TIME_FADE_IN = 0.2f;
    static constexpr float TIME_FADE_OUT = 0.5f;

    // Listens to the handler's start, dragging, end, selecting and no-target events.
    ShadersingSpellTargetHandler(CardSpellsHandler& cardSpellsHandler, EffectLinkToTargetUI* effectLinkToTarget);
    ShadersingSpellTargetHandler(const ShadersingSpellTargetHandler&) = delete;
    ShadersingSpellTargetHandler& operator=(const ShadersingSpellTargetHandler&) = delete;

    AbstractCard* LastSelectedTargetCard() const { return _lastSelectedTargetCard.TryGet(); }

private:
    void OnStartDragging(ActiveToTargetSpellButton* button);
    void OnDragging(ActiveToTargetSpellButton* button);
    void OnEndDragging(ActiveToTargetSpellButton* button);
    void OnSelecting(AbstractCard* card);
    void OnNoTarget();
    void FadeOutLast();

    CardSpellsHandler& _cardSpellsHandler;
    engine::Ref<EffectLinkToTargetUI> _effectLinkToTarget;
    engine::Ref<AbstractCard> _lastSelectedTargetCard;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace battle
