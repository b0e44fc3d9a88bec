#pragma once
// Puts the chests won in battles into the chest slots, one per lobby start: the chest's icon flies from a
// fixed point onto a slot widget, and when it lands the chest goes into the first free saved slot. With
// every slot busy it flies onto slot 0 and is thrown away, and the "slots are full" warning shows. While a
// chest flies, IsMovingChestToSlot is set for the whole game: the lobby refuses to switch its main tabs and
// the chest lesson waits. The flight is a timed sequence of this controller and ends with it; a flight cut
// short clears the flag and leaves its chest unplaced for the next lobby start.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/AbstractPanel.h"
#include "lobby/chests/SlotsBoxUnlockingUI.h"
#include "progress/sections/ChestIdentifiedItems.h"
#include "progress/sections/SlotBoxUnlocking.h"

namespace lobby {

class ChestsController : public engine::Behaviour {
public:
    // From the start of a flight to its end.
    static bool IsMovingChestToSlot() { return s_isMovingChestToSlot; }
    // Some saved slot holds no chest (the battle result marks a chest reward "CHEST SLOTS FULL !" otherwise).
    static bool IsExistFreeSlots();
    // The saved slots that hold no chest, in saved order.
    static std::vector<progress::SlotBoxUnlocking*> GetFreeSlots();
    // The saved chests that are in no saved slot, in saved order.
    static std::vector<progress::Chest*> GetUnPlacedChests();

    // Hides the flying chest, keeps the bar whose widgets the chests fly to, and takes the flying image's
    // place as the start of every flight.
    void Init(SlotsBoxUnlocking::SlotsBoxUnlockingUI* slotsBoxUnlockingUI);
    // Flies the first unplaced chest, if any: into the first free slot, or, with none free, onto slot 0
    // to be thrown away (the warning shows). One chest per call. A flag left set by no running flight of
    // this controller (a lobby left mid-flight) is cleared first, so that the tabs work.
    void Check();
    // Stops a running flight, then flies the chest's icon onto the slot's widget: after a delay, over the
    // flight's length, moving from the start point to the widget (read anew each frame) and shrinking from
    // the start scale to the end scale. The image is hidden on landing, and onCompleted runs.
    void MoveTo(const progress::Chest& chest, const progress::SlotBoxUnlocking& slot,
                std::function<void()> onCompleted);

    // Designer wiring and values.
    void SetPanelChest(framework::AbstractPanel* panel) { _pnlChest = panel; }
    void SetImageChest(engine::Image* image) { _imgChest = image; }
    void SetMarkerWarning(framework::AbstractPanel* marker) { _markerWarning = marker; }
    void SetTimes(float delay, float moving) {
        _timeDelay = delay;
        _timeMoving = moving;
    }
    void SetScales(float start, float end) {
        _startScale = start;
        _endScale = end;
    }

protected:
    // A flight cut short (the lobby left, the controller switched off) stops and lets the tabs work again.
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine Flight(int slotId, std::function<void()> onCompleted);
    // The world position of the widget of that saved slot, or the start when the bar has none.
    engine::Vector3 TargetPosition(int slotId) const;
    void EndFlight();

    static inline bool s_isMovingChestToSlot = false;

    engine::Ref<framework::AbstractPanel> _pnlChest;
    engine::Ref<engine::Image> _imgChest;
    float _timeDelay = 0.5f;
    float _timeMoving = 1.5f;
    float _startScale = 1;
    float _endScale = 0.5f;
    engine::Ref<framework::AbstractPanel> _markerWarning;
    engine::Ref<SlotsBoxUnlocking::SlotsBoxUnlockingUI> _slotsBoxUnlockingUI;
    engine::CoroutineHandle _flight;
    bool _isFlying = false;  // this controller's flight holds the flag
    engine::Vector3 _startPosition{};
};

}  // namespace lobby
