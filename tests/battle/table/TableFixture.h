#pragma once
// The table of a battle for the table's tests: the shared battle area with a place-holder per team, each
// team's hand and turn switch, and a record of what happened, in order.
#include <string>
#include <vector>

#include "tests/battle/BattleFixture.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "data/spells/SilenceSpellData.h"
#include "engine/core/GameObject.h"

namespace battletest {

// A silence that its card casts on itself as it enters the battle area: a passive spell with an effect.
class PassiveSilenceSpellData : public data::SilenceSpellData {
public:
    PassiveSilenceSpellData() { MutableUpgrades().resize(1); }
    data::SpellActions ActionType() const override { return data::SpellActions::Passive; }
};

class TableFixture : public BattleFixture {
protected:
    TableFixture() {
        auto* areaObject = engine::GameObject::Create("BattleArea");
        area = areaObject->AddComponent<battle::BattleCardsManager>();
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            auto* slot = engine::GameObject::Create(std::string(engine::Enum<Teams>::Name(team)), areaObject);
            slot->transform()->SetLocalPosition(team == Teams::Team_1 ? engine::Vector3{0, -2, 0} : engine::Vector3{0, 2, 0});
            area->EditTeams().AddEntry(team, battle::TeamCards{slot, {}});
            hand[team] = engine::GameObject::Create("Hand")->AddComponent<battle::TeamPlacedCardsInHand>();
            turn[team] = engine::GameObject::Create("Turn")->AddComponent<battle::PlayerTurnHandler>();
            turn[team]->Init(team, [this] { return area->GetCards(); });
        }
    }

    engine::GameObject* Slot(Teams team) const { return area->Teams()[team].placeHolder.Get(); }

    // A hero of the team placed on the battle area.
    battle::HeroCard* Place(const data::IHeroCardData& hero, Teams team) {
        auto* card = MakeHeroCard(hero, team, 1, area);
        area->Add(card);
        return card;
    }

    battle::BattleCardsManager* area = nullptr;
    std::map<Teams, battle::TeamPlacedCardsInHand*> hand;
    std::map<Teams, battle::PlayerTurnHandler*> turn;
    std::vector<std::string> calls;
};

}  // namespace battletest
