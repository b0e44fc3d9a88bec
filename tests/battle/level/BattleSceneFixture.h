#pragma once
// A whole battle scene built in code for the level's tests: the shared battle area with a slot per team, the
// two hands and turn switches, the card factory over two registered card templates, the level controller and
// the 20-second turn timer. Two scripted sides play it: a test places cards as the computer player does and
// ends turns through the switches. TLevel is the level controller's class (the tutorial's one, for example).
#include <memory>
#include <string>
#include <vector>

#include "../BattleFixture.h"
#include "../../framework/ScriptedRandom.h"
#include "battle/level/LevelController.h"
#include "battle/level/LevelPlayer.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/CardsFactory.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "battle/turns/TimerAutoEndTurn.h"
#include "engine/core/TemplateRegistry.h"
#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "progress/player/FakePlayerData.h"

namespace battletest {

using namespace battle;

template <class TLevel = LevelController>
class BattleSceneFixtureOf : public BattleFixture {
protected:
    BattleSceneFixtureOf() {
        framework::SoundManagerTemplate::Register();
        framework::ServerClock::Set(serverClock);  // the turn timer's clock stands still unless a test moves it
        engine::TemplateRegistry::Register("Test/HeroCard", [](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("HeroCard", parent);
            go->AddComponent<HeroCard>();
            return go;
        });
        engine::TemplateRegistry::Register("Test/SpellCard", [](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("SpellCard", parent);
            go->AddComponent<SpellCard>();
            return go;
        });
        // Built as a scene builder builds: every object's creation calls come once all are wired.
        engine::World::BuildScope build;
        scene = engine::GameObject::Create("Battle");
        area = engine::GameObject::Create("BattleArea", scene)->AddComponent<BattleCardsManager>();
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            auto* slot = engine::GameObject::Create("Slot_" + engine::Enum<Teams>::Name(team), scene);
            auto* teamCards = slot->AddComponent<TeamCards>();
            teamCards->SetPlaceHolder(slot->transform());
            area->EditTeams().AddEntry(team, teamCards);
        }
        hand1 = engine::GameObject::Create("Hand_1", scene)->AddComponent<TeamPlacedCardsInHand>();
        hand2 = engine::GameObject::Create("Hand_2", scene)->AddComponent<TeamPlacedCardsInHand>();
        turn1 = engine::GameObject::Create("Turn_1", scene)->AddComponent<PlayerTurnHandler>();
        turn2 = engine::GameObject::Create("Turn_2", scene)->AddComponent<PlayerTurnHandler>();
        factory = engine::GameObject::Create("CardsFactory", scene)->AddComponent<CardsFactory>();
        factory->SetCardTemplates("Test/HeroCard", "Test/SpellCard");
        factory->SetPlaceHolder(engine::GameObject::Create("Cards", scene));
        auto* levelObject = engine::GameObject::Create("Level", scene);
        level = levelObject->AddComponent<TLevel>();
        level->SetCardsFactory(factory);
        level->SetBattleCardsManager(area);
        level->SetHands(hand1, hand2);
        level->SetTurnHandlers(turn1, turn2);
        // The timer listens from its creation: it is made after the level is set up (SetUpBattle), so the
        // level hears a turn start before it, as in the battle scene.
        _timerObject = engine::GameObject::Create("TurnTimer", scene);
        _timerObject->SetActive(false);
        timer = _timerObject->AddComponent<TimerAutoEndTurn>();
        timer->SetLevelController(engine::Ref<ITurnsLevelController>(level));
    }

    ~BattleSceneFixtureOf() override { framework::ServerClock::Reset(); }

    // Deals the two decks and initialises the level; the opening starts on the next frame.
    void SetUpBattle(std::vector<std::shared_ptr<progress::AbstractCardModel>> deck1,
                     std::vector<std::shared_ptr<progress::AbstractCardModel>> deck2, float delayToStart = 3) {
        auto profile = std::make_shared<progress::FakePlayerData>(1);
        AbstractLevelController::Data data;
        data.playerTeam_1 = std::make_shared<LevelPlayer>(profile, std::move(deck1));
        data.playerTeam_2 = std::make_shared<LevelPlayer>(profile, std::move(deck2));
        data.delayToStart = delayToStart;
        level->Init(std::move(data));
        StartTimer();
    }
    // The turn timer begins to listen (after the level was initialised).
    void StartTimer() { _timerObject->SetActive(true); }

    std::shared_ptr<progress::AbstractCardModel> Hero(const data::IHeroCardData& hero, int tier = 1) {
        return std::make_shared<progress::HeroCardModel>(hero, tier);
    }
    std::shared_ptr<progress::AbstractCardModel> Spell(const data::ISpellCardData& card, int tier = 1) {
        return std::make_shared<progress::SpellCardModel>(card, tier);
    }

    // Places a hand card on the area as the computer player does: when the area takes it and the team's
    // elixir covers its cost, onto the area, out of the hand, the cost paid. False when refused.
    bool Place(AbstractCard* card) {
        auto& record = level->GetLevelTeamData(card->CurrentTeam());
        auto& elixir = record.ElixirManager().elixir();
        if (!area->IsCanAddCard(card) || elixir.Current() < static_cast<float>(card->ElixirCost())) return false;
        area->Add(card);
        record.PlacedCardsInHand().Remove(card);
        elixir.SetCurrent(elixir.Current() - static_cast<float>(card->ElixirCost()));
        return true;
    }
    AbstractCard* HandCard(Teams team, int index) const {
        return level->GetLevelTeamData(team).PlacedCardsInHand().GetCards().at(static_cast<std::size_t>(index));
    }
    HeroCard* AreaHero(Teams team, int index) const {
        return level->GetLevelTeamData(team).GetCardsInBattleArea<HeroCard>(team).at(static_cast<std::size_t>(index));
    }
    float Elixir(Teams team) const { return level->GetElixir(team).Current(); }
    PlayerTurnHandler& Switch(Teams team) const { return level->GetLevelTeamData(team).TurnHandler(); }

    std::shared_ptr<framework::ManualServerClock> serverClock = std::make_shared<framework::ManualServerClock>();
    engine::GameObject* scene = nullptr;
    BattleCardsManager* area = nullptr;
    TeamPlacedCardsInHand* hand1 = nullptr;
    TeamPlacedCardsInHand* hand2 = nullptr;
    PlayerTurnHandler* turn1 = nullptr;
    PlayerTurnHandler* turn2 = nullptr;
    CardsFactory* factory = nullptr;
    LevelController* level = nullptr;  // of class TLevel
    TimerAutoEndTurn* timer = nullptr;

private:
    engine::GameObject* _timerObject = nullptr;
};

using BattleSceneFixture = BattleSceneFixtureOf<>;

}  // namespace battletest
