#pragma once
// Filters and orders of entities with a world position (cards in play, scene actors), lazily and in input
// order, and the test whether an entity is gone (none, or an engine object that was destroyed).
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "framework/utils/OwnerGuard.h"
#include "framework/utils/Sequence.h"
#include "framework/utils/VectorUtility.h"

namespace framework {

class EntitiesUtility {
public:
    // Strictly nearer than maxDistance.
    template <class TEntity>
    static Sequence<TEntity*> FilterByDist(const Sequence<TEntity*>& entities, engine::Vector3 point, float maxDistance) {
        const float maxSqr = maxDistance * maxDistance;
        return entities.Where([point, maxSqr](TEntity* e) { return SqrDistance(e->Position(), point) < maxSqr; });
    }
    template <class TEntity>
    static Sequence<TEntity*> FilterByAngleByAxisXZ(const Sequence<TEntity*>& entities, const IReadOnlyTransform& transform,
                                                    float minAngle, float maxAngle) {
        const IReadOnlyTransform* t = &transform;
        return entities.Where([t, minAngle, maxAngle](TEntity* e) { return ExistInAngleByAxisXZ(e, *t, minAngle, maxAngle); });
    }
    template <class TEntity>
    static bool ExistInAngleByAxisXZ(TEntity* entity, const IReadOnlyTransform& transform, float minAngle, float maxAngle) {
        const float angle = VectorUtility::GetAngleByAxisXZ(transform, entity->Position());
        return minAngle <= angle && angle <= maxAngle;
    }
    // Nearest first; equal distances keep their input order.
    template <class TEntity>
    static Sequence<TEntity*> SortByNearest(const Sequence<TEntity*>& entities, engine::Vector3 point) {
        return Sequence<TEntity*>([entities, point] {
            auto sorted = std::make_shared<std::vector<TEntity*>>(entities.ToVector());
            std::stable_sort(sorted->begin(), sorted->end(), [point](TEntity* a, TEntity* b) {
                return SqrDistance(a->Position(), point) < SqrDistance(b->Position(), point);
            });
            return typename Sequence<TEntity*>::Next([sorted, i = std::size_t{0}]() mutable -> std::optional<TEntity*> {
                if (i >= sorted->size()) return std::nullopt;
                return (*sorted)[i++];
            });
        });
    }
    template <class TEntity>
    static Sequence<TEntity*> FilterIsNull(const Sequence<TEntity*>& entities, bool mustNull) {
        return entities.Where([mustNull](TEntity* e) { return IsNull(e) == mustNull; });
    }
    // None, or an engine object that is destroyed or being destroyed. Entities are held by a weak
    // reference (engine::Ref) where they may die: a raw pointer to a freed object cannot be asked.
    template <class TEntity>
    static bool IsNull(TEntity* entity) {
        if (!entity) return true;
        if (auto* o = dynamic_cast<engine::Object*>(entity)) return !OwnerGuard(o).Alive();
        return false;
    }

private:
    static float SqrDistance(engine::Vector3 a, engine::Vector3 b) {
        const engine::Vector3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }
};

}  // namespace framework
