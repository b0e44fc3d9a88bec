#pragma once
// The battle scene's one card dragger: a hand card leaves the hand's layout, follows the finger over the
// battle screen with a tilt that follows its motion, and goes back under its parent when the drag ends.
#include "battle/cards/AbstractCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace battle {

class CardDragger : public engine::Behaviour {
public:
    engine::EventView<AbstractCard*> OnStartDrag() { return engine::EventView<AbstractCard*>(onStartDrag); }
    engine::EventView<AbstractCard*> OnEndDrag() { return engine::EventView<AbstractCard*>(onEndDrag); }

    void StartDrag(AbstractCard* card);
    void EndDrag();
    bool IsDragging() const { return _isDragging; }
    // The card being dragged, or none.
    AbstractCard* CardToDrag() const { return _cardToDrag.TryGet(); }

    // Designer wiring: the tilt settings.
    void SetTilt(float maxAngel, float speedRotate, float rotateMultiplier) {
        _maxAngel = maxAngel;
        _speedRotate = speedRotate;
        _rotateMultiplier = rotateMultiplier;
    }

protected:
    void LateUpdate() override;

private:
    engine::Event<AbstractCard*> onStartDrag;
    engine::Event<AbstractCard*> onEndDrag;
    bool _isDragging = false;
    float _maxAngel = 50;
    float _speedRotate = 400;
    float _rotateMultiplier = 25;
    engine::Ref<AbstractCard> _cardToDrag;
    engine::Ref<engine::GameObject> _prevParent;
    engine::Ref<engine::Canvas> _canvas;
    engine::ScopedSubscription _onKilled;
};

}  // namespace battle
