#pragma once
// A decoration that wanders at random inside a frame of the screen: legs of two seconds forwards with a
// random turn, turning back whenever it has left the frame.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/objects/scene/AbstractMovalbe2D.h"
#include "framework/objects/scene/MoveRandomBehaviours/MoveRandomBehaviour.h"
#include "framework/utils/NumberRange.h"

namespace framework {

class MoveRandomInFrame : public engine::Behaviour {
public:
    void Configure(AbstractMovalbe2D* movalbeObject, NumberRange<float> moveSpeedRange,
                   NumberRange<float> turnSpeedRange, NumberRange<float> xRange, NumberRange<float> yRange) {
        _movalbeObject = movalbeObject;
        _moveSpeedRange = moveSpeedRange;
        _turnSpeedRange = turnSpeedRange;
        _xRange = xRange;
        _yRange = yRange;
    }
    const MoveRandomBehaviours::MoveData* Data() const { return _moveData.get(); }

    void Awake() override;
    void Update() override;

private:
    NumberRange<float> _moveSpeedRange, _turnSpeedRange, _xRange, _yRange;
    engine::Ref<AbstractMovalbe2D> _movalbeObject;
    engine::Ref<MoveRandomBehaviours::MoveRandomBehaviour> _behaviour;
    std::unique_ptr<MoveRandomBehaviours::MoveData> _moveData;
};

}  // namespace framework
