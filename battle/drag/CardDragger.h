#pragma once
// The battle scene's one card dragger: a hand card leaves the hand's layout, follows the finger over the
// battle screen with a tilt that follows its motion, and goes back under its parent when the drag ends.
#include "battle/cards/AbstractCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace battle {

class CardDragger : public engine::Behaviour {
public:
    engine::EventView<AbstractCard*> OnStartDrag() { return engine::EventView<AbstractCard*>(onStartDrag); }
    engine::EventView<AbstractCard*> OnEndDrag() { return engine::EventView<AbstractCard*>(onEndDrag); }

    // Takes the card out of its parent onto the root canvas above it, upright, and follows the finger with it
    // until the drag ends. A drag still running is ended first, as cancelled.
    void StartDrag(AbstractCard* card);
    // Gives the card back to its parent and raises onEndDrag. A cancelled drag (the turn ran out, the card
    // died) is no release by the player: whoever acts on the release reads IsCancelled and lets it be.
    // Nothing happens while no drag runs.
    void EndDrag(bool cancelled = false);
    bool IsDragging() const { return _isDragging; }
    // Whether the drag that ended last was cancelled; false from the start of a drag.
    bool IsCancelled() const { return _isCancelled; }
    // The tilt of the dragged card (or of the card dragged last) as angles in degrees about x, y and z.
    // The engine's transforms turn about z only, so the tilt towards the viewer is kept here.
    engine::Vector3 Tilt() const;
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
    // A unit quaternion (w, x, y, z).
    struct Rotation {
        float w = 1, x = 0, y = 0, z = 0;
    };

    bool _isDragging = false;
    bool _isCancelled = false;
    Rotation _tilt;
    float _maxAngel = 50;
    float _speedRotate = 400;
    float _rotateMultiplier = 25;
    engine::Ref<AbstractCard> _cardToDrag;
    engine::Ref<engine::GameObject> _prevParent;
    engine::Ref<engine::Canvas> _canvas;
    engine::ScopedSubscription _onKilled;
};

}  // namespace battle
