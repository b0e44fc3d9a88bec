/*
 * Builds a bare world for one battle, runs it frame by frame and returns what happened. The Run
 * overloads lead to the one that takes sides and options, where the Battle constructor wires up
 * the table, hands, turn switches, card factory and level, subscribes to their events and makes a
 * driver for each team. Play then advances the world until an error, a decision or a cap stops it.
 * Meanwhile the event callbacks fill the shared outcome with moves and ended turns, and Play adds
 * the verdict before Run moves the outcome out.
 */
#include "ai/runner/BattleRunner.h"

#include <string>
#include <utility>

#include "ai/difficulty/ComplexitySystem.h"
#include "engine/core/CachedCast.h"
#include "ai/models/HardAIModel.h"
#include "ai/runner/HeadlessLevelController.h"
#include "ai/systems/AISystemFast.h"
#include "battle/cards/HeroCard.h"
#include "battle/cards/SpellCard.h"
#include "battle/level/LevelGetters.h"
#include "battle/level/LevelPlayer.h"
#include "battle/spells/SpellModel.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/CardsFactory.h"
#include "battle/table/TeamCards.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateRegistry.h"
#include "framework/utils/CustomDebug.h"
#include "progress/player/FakePlayerData.h"

namespace ai {

namespace {

using data::Teams;

// These keys link the registration below with SetCardTemplates in the Battle constructor, so the
// templates must be registered before the factory is asked for a card.
const char* const HERO_TEMPLATE = "BattleRunner/HeroCard";
const char* const SPELL_TEMPLATE = "BattleRunner/SpellCard";

// Bare card objects: the card and nothing to show it.
void RegisterCardTemplates() {
    // Each battle calls this function, but the initializer of a local static runs once, so the
    // templates are registered a single time per process.
    static const bool registered = [] {
        engine::TemplateRegistry::Register(HERO_TEMPLATE, [](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("HeroCard", parent);
            go->AddComponent<battle::HeroCard>();
            return go;
        });
        engine::TemplateRegistry::Register(SPELL_TEMPLATE, [](engine::GameObject* parent) {
            auto* go = engine::GameObject::Create("SpellCard", parent);
            go->AddComponent<battle::SpellCard>();
            return go;
        });
        return true;
    }();
    (void)registered;
}

std::string TeamName(Teams team) { return team == Teams::Team_1 ? "T1" : "T2"; }

// A card without a model is named after its game object, so a transcript line can still be written
// for it.
std::string CardName(const battle::AbstractCard& card) {
    const progress::AbstractCardModel* model = card.Model();
    return model ? model->Data().CardType().Name() : card.gameObject()->name();
}

// The ordinary logs of the game's debug channel are off for the battle (errors still count).
struct QuietDebug {
    // The member initializer runs before the constructor body, so the old value is saved before
    // the logs are switched off and the destructor can put it back.
    bool previous = framework::CustomDebug::isActiveLogs;
    QuietDebug() { framework::CustomDebug::isActiveLogs = false; }
    ~QuietDebug() { framework::CustomDebug::isActiveLogs = previous; }
};

// One battle's world: the table, the hands, the turn switches, the card factory and the level.
class Battle {
public:
    // The order of the steps counts: the scene is wired first, the deck names are noted before the
    // decks are moved away, the card events are subscribed before Init so that no card generated
    // or placed during it is missed, and the drivers come last because their models need the
    // getters of the started level.
    Battle(BattleRunner::Sides sides, BattleRunner::Options options)
        : _options(options), _world(std::make_unique<engine::ManualClock>(BattleRunner::FRAME)) {
        RegisterCardTemplates();
        {
            engine::World::BuildScope build;
            auto* scene = engine::GameObject::Create("Battle");
            _area = engine::GameObject::Create("BattleArea", scene)->AddComponent<battle::BattleCardsManager>();
            for (Teams team : {Teams::Team_1, Teams::Team_2}) {
                auto* slot = engine::GameObject::Create("Slot_" + engine::Enum<Teams>::Name(team), scene);
                auto* teamCards = slot->AddComponent<battle::TeamCards>();
                teamCards->SetPlaceHolder(slot->transform());
                _area->EditTeams().AddEntry(team, teamCards);
            }
            auto* hand1 = engine::GameObject::Create("Hand_1", scene)->AddComponent<battle::TeamPlacedCardsInHand>();
            auto* hand2 = engine::GameObject::Create("Hand_2", scene)->AddComponent<battle::TeamPlacedCardsInHand>();
            auto* turn1 = engine::GameObject::Create("Turn_1", scene)->AddComponent<battle::PlayerTurnHandler>();
            auto* turn2 = engine::GameObject::Create("Turn_2", scene)->AddComponent<battle::PlayerTurnHandler>();
            _factory = engine::GameObject::Create("CardsFactory", scene)->AddComponent<battle::CardsFactory>();
            _factory->SetCardTemplates(HERO_TEMPLATE, SPELL_TEMPLATE);
            _factory->SetPlaceHolder(engine::GameObject::Create("Cards", scene));
            _level = engine::GameObject::Create("Level", scene)->AddComponent<HeadlessLevelController>();
            _level->SetCardsFactory(_factory);
            _level->SetBattleCardsManager(_area);
            _level->SetHands(hand1, hand2);
            _level->SetTurnHandlers(turn1, turn2);
        }
        // Has to happen here, since the decks are moved into the level players below.
        // BalanceMeasures::Credit relies on the format, with the name ending at the first space.
        for (int i = 0; i < 2; ++i)
            for (const auto& card : i == 0 ? sides.team1.deck : sides.team2.deck)
                outcome.decks[i].push_back(card->Data().CardType().Name() + " " + std::to_string(card->Tier()));

        _subscriptions.emplace_back(_factory->OnGenerated().Subscribe([this](battle::AbstractCard* card) { OnGenerated(card); }));
        _subscriptions.emplace_back(_area->OnAdded().Subscribe([this](battle::AbstractCard* card) {
            // Applies under both death options. With AreaAtOnce a card keeps its own dying time
            // until it reaches the area, and from then on it dies at once; with AtOnce,
            // OnGenerated has already set the zero.
            card->SetKillingDuration(0);
            if (KeepsMoves()) Move(TeamName(card->CurrentTeam()) + " places " + CardName(*card));
        }));

        battle::AbstractLevelController::Data data;
        data.playerTeam_1 = std::make_shared<battle::LevelPlayer>(std::make_shared<progress::FakePlayerData>(1),
                                                                  std::move(sides.team1.deck));
        data.playerTeam_2 = std::make_shared<battle::LevelPlayer>(std::make_shared<progress::FakePlayerData>(1),
                                                                  std::move(sides.team2.deck));
        data.delayToStart = 0;
        _level->Init(std::move(data));
        // Counts the ended turns of both teams together, and that sum is what Play holds against
        // TURN_CAP.
        _subscriptions.emplace_back(_level->PlayersTurnsController().OnEndTurn().Subscribe([this](Teams) { ++outcome.endedTurns; }));

        const battle::LevelGetters getters = battle::LevelGetters::Of(*_level);
        // Only the decks were moved out of the sides above, so the strategy makers can still be
        // called here.
        _driver1 = MakeDriver(sides.team1.makeModel, Teams::Team_1, getters.getLevelTeamData, getters.getElixir);
        _driver2 = MakeDriver(sides.team2.makeModel, Teams::Team_2, getters.getLevelTeamData, getters.getElixir);
    }

    ~Battle() {
        // The drivers let go of the turn switches before the world does.
        _driver1.reset();
        _driver2.reset();
        // The callbacks capture this battle and write into its outcome, so they are cut off before
        // the members they use are destroyed.
        _subscriptions.clear();
    }

    // Steps the world until the battle ends, then settles the outcome. The turn cap bounds the
    // whole battle and the frame cap bounds one turn, so a strategy that stops acting cannot hold
    // the run.
    void Play() {
        const int framesPerTurnCap = _options.driver == BattleRunner::Driver::Fast ? BattleRunner::FRAMES_PER_TURN_CAP
                                                                                   : BattleRunner::TIMED_FRAMES_PER_TURN_CAP;
        int lastTurns = 0;
        int framesInTurn = 0;
        while (true) {
            _world.RunFrame();
            // Checked before the end of the game, so a battle that logs an error is stopped even
            // if the same frame decided it. The log capture is older than the world, so errors
            // logged during construction stop the battle after its first frame.
            if (_log.CountErrors() > 0) break;
            if (_level->IsEndGame() || outcome.endedTurns >= BattleRunner::TURN_CAP) break;
            // The frame that ends a turn resets the counter and is not counted itself. With a cap
            // of 50, the 51st frame after it without another ended turn is the one that trips.
            if (outcome.endedTurns != lastTurns) {
                lastTurns = outcome.endedTurns;
                framesInTurn = 0;
            } else if (++framesInTurn > framesPerTurnCap) {
                // This entry alone makes the error list non-empty, which turns the result into
                // End::Error below.
                outcome.errors.push_back("A turn ran past " + std::to_string(framesPerTurnCap) + " frames");
                break;
            }
        }
        for (const auto& line : _log.Lines())
            if (line.level == engine::LogLevel::Error) outcome.errors.push_back(line.text);
        // Gives both teams an entry, so a team with no cards left reads as 0 and is not absent
        // from the map.
        for (Teams team : {Teams::Team_1, Teams::Team_2}) outcome.cardsLeft[team] = 0;
        for (const battle::AbstractCard* card : _factory->GeneratedCards()) ++outcome.cardsLeft[card->CurrentTeam()];
        // Errors outrank a winner, and a winner outranks the turn cap: a battle decided in the
        // very frame that ends turn 100 is still Won. The winner stays Undefined in the other two
        // cases.
        if (!outcome.errors.empty()) {
            outcome.end = BattleRunner::End::Error;
        } else if (_level->IsEndGame()) {
            outcome.end = BattleRunner::End::Won;
            outcome.winner = _level->Winner();
            outcome.winnerCardsAtDecision = _level->WinnerCardsAtDecision();
        } else {
            outcome.end = BattleRunner::End::Draw;
        }
    }

    BattleRunner::Outcome outcome;

private:
    std::unique_ptr<AISystem> MakeDriver(const BattleRunner::ModelMaker& make, Teams team,
                                         const battle::FuncGetLevelTeamData& teamData, const battle::FuncGetElixir& elixir) {
        // The model is handed the table by reference, so it must not be used after the world is
        // gone; the destructor drops the drivers first for that reason.
        auto model = make(team, teamData, *_area, elixir);
        if (_options.driver == BattleRunner::Driver::Timed) return std::make_unique<AISystem>(std::move(model));
        auto driver = std::make_unique<AISystemFast>(std::move(model));
        // The fast driver plays a whole turn within one frame, so the frame count in Play could
        // not interrupt an endless turn. The limit has to sit inside the driver. The timed driver
        // returned above is bounded by its frame cap.
        driver->SetStepCap(BattleRunner::STEP_CAP);
        return driver;
    }

    bool KeepsMoves() const { return _options.moves == BattleRunner::Moves::Kept; }

    // A move goes into the transcript until the battle is decided: once a team has no living card, what
    // the sides still do in the turn is not part of the battle.
    void Move(std::string move) {
        // Once set, the flag stays set and the cards are no longer scanned. The test comes before
        // the push: if a cast kills the last card of a team, the cast is already recorded, and the
        // next move finds no living card on that side and is dropped.
        if (!_decided) {
            bool living[2] = {false, false};
            for (const battle::AbstractCard* card : _factory->GeneratedCards())
                if (card->Status() == battle::CardAliveStates::Alive) living[card->CurrentTeam() == Teams::Team_1 ? 0 : 1] = true;
            _decided = !living[0] || !living[1];
        }
        if (!_decided) outcome.moves.push_back(std::move(move));
    }

    // Every card dies without an animation (by the death rule); every spell it casts goes into the moves,
    // as the cast begins (before its effect).
    void OnGenerated(battle::AbstractCard* card) {
        if (_options.deaths == BattleRunner::Deaths::AtOnce) card->SetKillingDuration(0);
        auto* withSpells = engine::CachedCast<battle::ICardWithSpells*>(card);
        // Cards without spells have nothing to subscribe to, and with moves skipped the
        // subscriptions and their strings would be wasted.
        if (!withSpells || !KeepsMoves()) return;
        // The callback may outlive the card, so it holds a reference that can be asked whether the
        // card still exists; if not, the caster is written as "?". The spell id is copied below
        // for the same reason. A line reads like "T1 Aldero casts 12 on T2 Dionl", or ends in
        // "none" without a target.
        engine::Ref<battle::AbstractCard> caster(card);
        for (battle::SpellModel* spell : withSpells->SpellModels()) {
            const int id = spell->Data().Id();
            _subscriptions.emplace_back(spell->OnUsing().Subscribe([this, caster, id](battle::AbstractCard* target) {
                const battle::AbstractCard* c = caster.TryGet();
                Move((c ? TeamName(c->CurrentTeam()) + " " + CardName(*c) : std::string("?")) + " casts " +
                     std::to_string(id) + " on " +
                     (target ? TeamName(target->CurrentTeam()) + " " + CardName(*target) : "none"));
            }));
        }
    }

    BattleRunner::Options _options;
    bool _decided = false;
    // Declared before the world, so it is constructed earlier and destroyed later: whatever the
    // world logs while being built or torn down falls within the capture. Moving it below the
    // world would lose the errors of the world's own construction.
    engine::LogCapture _log{true};
    QuietDebug _quiet;
    engine::World _world;
    battle::BattleCardsManager* _area = nullptr;
    battle::CardsFactory* _factory = nullptr;
    HeadlessLevelController* _level = nullptr;
    std::unique_ptr<AISystem> _driver1;
    std::unique_ptr<AISystem> _driver2;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace

BattleRunner::Outcome BattleRunner::Run(std::uint32_t seed, const SidesMaker& makeSides) {
    return Run(seed, makeSides, Options());
}

BattleRunner::Outcome BattleRunner::Run(Sides sides) { return Run(std::move(sides), Options()); }

BattleRunner::Outcome BattleRunner::Run(std::uint32_t seed, const SidesMaker& makeSides, Options options) {
    // Must come before makeSides, or the decks would be drawn from the state the previous battle
    // left behind.
    engine::Random::InitState(seed);
    return Run(makeSides(), options);
}

BattleRunner::Outcome BattleRunner::Run(Sides sides, Options options) {
    Battle battle(std::move(sides), options);
    battle.Play();
    // The outcome is a member and not a local variable, so without the explicit move its lists of
    // moves, decks and errors would be copied.
    return std::move(battle.outcome);
}

// The lambda is called once per team while a battle is constructed, so each team gets a model of
// its own even when both sides use this maker.
BattleRunner::ModelMaker BattleRunner::Hard() {
    return [](Teams team, battle::FuncGetLevelTeamData get, battle::BattleCardsManager& area, battle::FuncGetElixir elixir) {
        return std::static_pointer_cast<AbstractAIModel>(
            std::make_shared<HardAIModel>(team, std::move(get), area, std::move(elixir)));
    };
}

BattleRunner::ModelMaker BattleRunner::ByComplexity(float complexity) {
    // Captures the complexity by value because the lambda runs later, when the battle is built and
    // this function has long returned.
    return [complexity](Teams team, battle::FuncGetLevelTeamData get, battle::BattleCardsManager& area,
                        battle::FuncGetElixir elixir) {
        return ComplexitySystem::GetAIByComplexity(complexity, team, std::move(get), area, std::move(elixir));
    };
}

}  // namespace ai
