/*
 * Moves the object towards its target plus offset, with TryFollow asking FollowCoord for each axis
 * separately and then writing the position once.
 */
#include "framework/objects/scene/AbstractObjectFollow.h"

#include <stdexcept>

#include "engine/core/Transform.h"

namespace framework {

float AbstractObjectFollow::FollowCoord(Coord coord, float current, float wanted) const {
    const Axis* axis = nullptr;
    switch (coord) {
        case Coord::X:
            axis = &followX;
            break;
        case Coord::Y:
            axis = &followY;
            break;
        case Coord::Z:
            axis = &followZ;
            break;
        default:
            throw std::invalid_argument("Undefine Coord");
    }
    if (!axis->follow) return current;
    // Speed is per call, not per second: from 2 towards 10 at speed 3, the steps give 5, 8, then
    // 10.
    return engine::Mathf::MoveTowards(current, wanted, axis->speed);
}

bool AbstractObjectFollow::TryFollow() {
    // A destroyed target also reads as none, so this test must precede the dereference below.
    if (!_target) {
        StopFollow();
        return false;
    }
    const engine::Vector3 wanted = _target->Position() + offset;
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition({FollowCoord(Coord::X, p.x, wanted.x), FollowCoord(Coord::Y, p.y, wanted.y),
                              FollowCoord(Coord::Z, p.z, wanted.z)});
    return true;
}

}  // namespace framework
