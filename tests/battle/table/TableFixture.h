#pragma once
// The table of a battle for the table's tests: the shared battle area with a place-holder per team, each
// team's hand and turn switch, and a record of what happened, in order.
#include <string>
#include <vector>

#include "tests/battle/BattleFixture.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/CardsFactory.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "data/spells/SilenceSpellData.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"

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
            auto* teamCards = slot->AddComponent<battle::TeamCards>();
            teamCards->SetPlaceHolder(slot->transform());
            area->EditTeams().AddEntry(team, teamCards);
            hand[team] = engine::GameObject::Create("Hand")->AddComponent<battle::TeamPlacedCardsInHand>();
            turn[team] = engine::GameObject::Create("Turn")->AddComponent<battle::PlayerTurnHandler>();
            turn[team]->Init(team, [this] { return area->GetCards(); });
        }
    }

    // The battle's card factory over the test card templates, putting new cards under "Deck".
    battle::CardsFactory* MakeFactory() {
        RegisterCardTemplate<battle::HeroCard>(HERO_TEMPLATE);
        RegisterCardTemplate<battle::SpellCard>(SPELL_TEMPLATE);
        deck = engine::GameObject::Create("Deck");
        auto* factory = engine::GameObject::Create("CardsFactory")->AddComponent<battle::CardsFactory>();
        factory->SetCardTemplates(HERO_TEMPLATE, SPELL_TEMPLATE);
        factory->SetPlaceHolder(deck);
        factory->Init(area, ElixirGetter());
        return factory;
    }
    // A card the factory makes for the team, as the level deals it.
    battle::AbstractCard* Generate(battle::CardsFactory& factory, const data::IHeroCardData& hero, Teams team) {
        return Dealt(factory.Generate(std::make_shared<progress::HeroCardModel>(hero, 1)), team);
    }
    battle::AbstractCard* Generate(battle::CardsFactory& factory, const data::ISpellCardData& spellCard, Teams team) {
        return Dealt(factory.Generate(std::make_shared<progress::SpellCardModel>(spellCard, 1)), team);
    }

    template <class TCard>
    static void RegisterCardTemplate(const std::string& name) {
        engine::TemplateRegistry::Register(name, [](engine::GameObject* parent) {
            auto* object = engine::GameObject::Create("Card", parent);
            object->AddComponent<TCard>();
            return object;
        });
    }

    engine::GameObject* Slot(Teams team) const { return area->Teams()[team]->PlaceHolder()->gameObject(); }

    // A hero of the team placed on the battle area.
    battle::HeroCard* Place(const data::IHeroCardData& hero, Teams team) {
        auto* card = MakeHeroCard(hero, team, 1, area);
        area->Add(card);
        return card;
    }

    static constexpr const char* HERO_TEMPLATE = "TestHeroCard";
    static constexpr const char* SPELL_TEMPLATE = "TestSpellCard";

    battle::BattleCardsManager* area = nullptr;
    engine::GameObject* deck = nullptr;
    std::map<Teams, battle::TeamPlacedCardsInHand*> hand;
    std::map<Teams, battle::PlayerTurnHandler*> turn;
    std::vector<std::string> calls;

private:
    battle::AbstractCard* Dealt(battle::AbstractCard* card, Teams team) {
        card->SetCurrentTeam(team);
        return card;
    }
};

}  // namespace battletest
