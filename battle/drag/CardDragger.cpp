/*
 * Carries one card at a time under the cursor and tilts it with its motion. StartDrag remembers
 * the parent, moves the card to the root canvas and watches for its kill; LateUpdate then places
 * it each frame and turns the tilt towards a target made from that frame's step; EndDrag gives the
 * card back. The tilt is kept as a unit quaternion beside the transform, and Tilt turns it into
 * degrees.
 */
#include "battle/drag/CardDragger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/input/TouchHandler.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/VectorUtility.h"

namespace battle {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
};

// The turn about x by `ax` degrees, then about y by `ay`.
Quat FromTilt(float ax, float ay) {
    // A unit quaternion holds the cosine and sine of half its angle, hence the division by 2.
    const float cx = std::cos(ax * kDegToRad / 2), sx = std::sin(ax * kDegToRad / 2);
    const float cy = std::cos(ay * kDegToRad / 2), sy = std::sin(ay * kDegToRad / 2);
    return {cy * cx, cy * sx, sy * cx, -sy * sx};
}

float Dot(const Quat& a, const Quat& b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }

Quat Normalized(Quat q) {
    const float n = std::sqrt(Dot(q, q));
    if (n <= 0) return {};
    return {q.w / n, q.x / n, q.y / n, q.z / n};
}

// Turns `from` towards `to` by at most maxDegrees along the shorter way.
Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float dot = Dot(from, to);
    // A quaternion and its negative are the same turn; flipping the sign when the dot is negative
    // picks the shorter way.
    if (dot < 0) {
        to = {-to.w, -to.x, -to.y, -to.z};
        dot = -dot;
    }
    // Rounding can lift the dot just above 1, where acos gives NaN.
    dot = std::min(dot, 1.f);
    // The dot is the cosine of half the turn between the two: 0.866 means 30 degrees, so a turn of
    // 60.
    const float angle = 2 * std::acos(dot) * kRadToDeg;
    if (angle <= maxDegrees || angle <= 0) return to;
    const float t = maxDegrees / angle;
    const float theta = std::acos(dot);
    // Not zero here: the return above has taken the case of no angle left, so the divisions below
    // hold.
    const float s = std::sin(theta);
    const float a = std::sin((1 - t) * theta) / s;
    const float b = std::sin(t * theta) / s;
    return Normalized({a * from.w + b * to.w, a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z});
}

}  // namespace

void CardDragger::StartDrag(AbstractCard* card) {
    if (!card) return;
    // One card at a time: a drag left running must not leave its card lying on the canvas.
    if (_isDragging) EndDrag(true);
    _cardToDrag = card;
    _isDragging = true;
    _isCancelled = false;
    engine::Transform* t = card->transform();
    // Leaves the local angle at minus the parent's, so the card stands upright: parent 30 and
    // local 10 make 40 in the world, and 10 - 40 = -30 cancels the parent.
    t->SetLocalRotation(t->localRotation() - t->rotation());
    _tilt = {};
    _prevParent = t->parent() ? t->parent()->gameObject() : nullptr;
    _canvas = framework::GameFuncs::FindRootCanvasInParents(t);
    // With no canvas above it the card stays under its parent, and LateUpdate does not move it.
    if (auto* canvas = _canvas.TryGet()) card->gameObject()->SetParent(canvas->gameObject(), true);
    _onKilled = card->OnKilled().Subscribe([this](AbstractCard*) { EndDrag(true); });
    onStartDrag.Invoke(card);
}

void CardDragger::EndDrag(bool cancelled) {
    if (!_isDragging) return;
    _onKilled.Reset();
    // The state is settled before onEndDrag, so its listeners already see no drag running and can
    // read IsCancelled.
    _isDragging = false;
    _isCancelled = cancelled;
    AbstractCard* card = _cardToDrag.TryGet();
    // A card whose object is already gone has nothing to give back nor to report.
    if (!card) return;
    // A card about to be destroyed is not moved back, but its end of drag is still reported.
    if (!card->gameObject()->IsDestroyPending()) card->gameObject()->SetParent(_prevParent.TryGet(), true);
    onEndDrag.Invoke(card);
}

engine::Vector3 CardDragger::Tilt() const {
    const Rotation& q = _tilt;
    // Undoes FromTilt, where this expression is the sine of the x angle; the clamp keeps rounding
    // from pushing asin out of its range.
    const float sinX = std::clamp(2 * (q.w * q.x - q.y * q.z), -1.f, 1.f);
    const float x = std::asin(sinX) * kRadToDeg;
    const float y = std::atan2(2 * (q.w * q.y + q.x * q.z), 1 - 2 * (q.x * q.x + q.y * q.y)) * kRadToDeg;
    const float z = std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.x * q.x + q.z * q.z)) * kRadToDeg;
    return {x, y, z};
}

void CardDragger::LateUpdate() {
    if (!_isDragging) return;
    AbstractCard* card = _cardToDrag.TryGet();
    if (!card) {
        // The card's object went without a death (its scene is being left): nothing is dragged any more.
        _onKilled.Reset();
        _isDragging = false;
        _isCancelled = true;
        return;
    }
    engine::Transform* t = card->transform();
    const engine::Vector3 oldPosition = t->position();
    if (auto* canvas = _canvas.TryGet()) {
        const engine::Vector2 cursor = framework::TouchHandler::CurrentCursorPos();
        t->SetPosition(framework::VectorUtility::ScreenToCanvasPosition(*canvas, {cursor.x, cursor.y, 0}));
    }
    // The tilt comes from this frame's step, not the position: a still finger gives zero, and the
    // card turns back upright.
    const engine::Vector3 d = t->position() - oldPosition;

    // With the defaults k is 25 * 50 = 1250, so a step of 0.02 up asks for 25 degrees about x, and
    // from 0.04 on the limit of 50 holds.
    const float k = _rotateMultiplier * _maxAngel;
    const float tiltX = std::clamp(k * d.y, -_maxAngel, _maxAngel);
    const float tiltY = std::clamp(-k * d.x, -_maxAngel, _maxAngel);
    const Quat target = FromTilt(tiltX, tiltY);
    const Quat current{_tilt.w, _tilt.x, _tilt.y, _tilt.z};
    // Within about 0.16 degrees of the target the tilt snaps to it. Otherwise speed times frame
    // time bounds the turn: 400 degrees a second over 0.016 s allows 6.4 degrees.
    const Quat next = std::fabs(Dot(current, target)) > 0.999999f
                          ? target
                          : RotateTowards(current, target, _speedRotate * engine::Time::deltaTime());
    _tilt = {next.w, next.x, next.y, next.z};
}

}  // namespace battle
