#pragma once
// Wires the spell cards of a battle: a spell card that is played pays its elixir cost from its team's
// elixir and is consumed (killed). Its listener follows the spell's own effect, so the card is paid for and
// killed only after the effect is done.
#include <functional>
#include <map>
#include <vector>

#include "data/enums/Teams.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace battle {

class AbstractCard;
class IReadOnlyLevelTeamData;
class SpellCard;

class SpellCardLevelIniter {
public:
    using FuncGetLevelTeamData = std::function<const IReadOnlyLevelTeamData&(data::Teams)>;

    explicit SpellCardLevelIniter(FuncGetLevelTeamData funcGetLevelTeamData);
    SpellCardLevelIniter(const SpellCardLevelIniter&) = delete;
    SpellCardLevelIniter& operator=(const SpellCardLevelIniter&) = delete;

    // Listens to the card's spells and to its death; a card set up twice is logged ("Spell Card was
    // inited!") and left as it was.
    void Init(SpellCard* spellCard);

private:
    struct Data {
        engine::Ref<SpellCard> card;
        engine::ScopedSubscription killed;
        std::vector<engine::ScopedSubscription> uses;
    };
    void OnUse(SpellCard* card);

    FuncGetLevelTeamData _funcGetLevelTeamData;
    // By the spell card object's instance id; an entry stays after its card's death.
    std::map<int, Data> _datas;
};

}  // namespace battle
