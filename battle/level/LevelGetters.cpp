/*
 * Packs two closures over one weak reference to a level. The record getter must return a
 * reference, so it can't answer none and throws instead; the elixir getter returns a pointer and
 * can.
 */
#include "battle/level/LevelGetters.h"

#include "battle/level/AbstractLevelController.h"
#include "engine/core/Ref.h"

namespace battle {

LevelGetters LevelGetters::Of(AbstractLevelController& level) {
    engine::Ref<AbstractLevelController> levelRef(&level);
    return {[levelRef](data::Teams team) -> IReadOnlyLevelTeamData& { return levelRef->GetLevelTeamData(team); },
            [levelRef](data::Teams team) -> framework::ValueComponent* {
                auto* l = levelRef.TryGet();
                return l ? &l->GetElixir(team) : nullptr;
            }};
}

}  // namespace battle
