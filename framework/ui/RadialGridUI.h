#pragma once
// Lays its active children out on an arc: n children stepRotation degrees apart at `distance` from the
// centre, the group centred on the alignment's base angle plus half a step (on 90 degrees for TopMiddle
// with the default step), optionally each turned towards the centre. Runs after every frame's updates.
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace framework {

class RadialGridUI : public engine::Behaviour {
public:
    enum class ChildsAligments {
        TopMiddle = 0,     // base angle 85 degrees
        RightMiddle = 1,   // 0
        BottomMiddle = 2,  // -90
        LeftMiddle = 3,    // -180
    };
    ENGINE_ENUM_IN_CLASS(ChildsAligments, "RadialGridUI.ChildsAligments", TopMiddle, RightMiddle,
                         BottomMiddle, LeftMiddle)

    ChildsAligments childsAligment = ChildsAligments::TopMiddle;
    float stepRotation = 10;
    float distance = 10;
    bool rotateToPivot = false;
    float rotateOffsetToPivot = 0;

    static float BaseAngle(ChildsAligments aligment);
    void DoGroup();
    void LateUpdate() override { DoGroup(); }

private:
    float _startRotation = 0;
    engine::Ref<engine::RectTransform> _child;
};

}  // namespace framework
