#pragma once
// Filters over scene actors: by distance to a point, by a least x, and the nearest one.
#include "engine/core/Math.h"
#include "framework/objects/scene/IActor.h"
#include "framework/utils/Sequence.h"

namespace framework {

class ActorsFilters {
public:
    // Lazily, in order, the actors at most maxDistance from the point.
    static Sequence<IActor*> FilterByDistance(const Sequence<IActor*>& actors, engine::Vector3 targetPosition,
                                              float maxDistance) {
        return actors.Where([=](IActor* a) {
            return engine::Vector3::Distance(a->Position(), targetPosition) <= maxDistance;
        });
    }
    // Lazily, in order, the actors whose x is at least minX.
    static Sequence<IActor*> FilterByMinX(const Sequence<IActor*>& actors, float minX) {
        return actors.Where([=](IActor* a) { return a->Position().x >= minX; });
    }
    // The nearest actor (the first on ties), or nullptr for none.
    static IActor* FindNearest(const Sequence<IActor*>& actors, engine::Vector3 targetPosition) {
        IActor* best = nullptr;
        float bestDistance = 0;
        for (IActor* a : actors) {
            const float d = engine::Vector3::Distance(a->Position(), targetPosition);
            if (!best || d < bestDistance) {
                best = a;
                bestDistance = d;
            }
        }
        return best;
    }
};

}  // namespace framework
