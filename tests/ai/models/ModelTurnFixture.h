#pragma once
// A real battle scene on the manual clock in which Team_2 is played by a computer model through its turn
// driver. Team_1 moves first and the test sets its area up; ending its turn starts the computer's turn, and
// everything the computer does from then on is written down with the game time since that turn start.
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../battle/level/BattleSceneFixture.h"
#include "battle/level/IComputerPlayer.h"
#include "battle/spells/SpellModel.h"
#include "battle/team/IReadOnlyLevelTeamData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace aitest {

using namespace battletest;

// Answers every draw with its lowest value unless the test queued answers for draws of that width (an
// integer draw from 0 to n - 1): the first card, the first rated entry, the first enemy; the stop rolls of
// Easy (10) and Normal (25) are queued by the tests that let the model go on. A model that keeps drawing
// without end is stopped by an error after many draws, so such a fault fails its test instead of hanging.
class LowestRandomSource final : public engine::IRandomSource {
public:
    static constexpr int MAX_INT_DRAWS = 10000;

    void Queue(int width, std::vector<int> answers) {
        for (int a : answers) _queued[width].push_back(a);
    }
    float Value() override { return 0; }
    float Range(float minInclusive, float) override { return minInclusive; }
    int Range(int minInclusive, int maxExclusive) override {
        if (++_intDraws > MAX_INT_DRAWS) throw std::runtime_error("endless draws");
        auto& queue = _queued[maxExclusive - minInclusive];
        if (queue.empty()) return minInclusive;
        const int answer = queue.front();
        queue.erase(queue.begin());
        return minInclusive + answer;
    }

private:
    std::map<int, std::vector<int>> _queued;
    int _intDraws = 0;
};

// One thing the computer did, at the game time since its turn started.
struct Action {
    double time;
    std::string what;
};

// A model that also says when its turn sequence is over.
template <class TModel>
class Observed : public TModel {
public:
    template <class... Args>
    explicit Observed(std::function<void()> onDone, Args&&... args)
        : TModel(std::forward<Args>(args)...), _onDone(std::move(onDone)) {}
    engine::Coroutine DoCor() override {
        co_await TModel::DoCor();
        _onDone();
    }

private:
    std::function<void()> _onDone;
};

inline std::ostream& operator<<(std::ostream& os, const Action& a) { return os << a.time << " " << a.what; }

template <class TLevel = battle::LevelController>
class ModelTurnFixtureOf : public BattleSceneFixtureOf<TLevel> {
protected:
    using Base = BattleSceneFixtureOf<TLevel>;
    using Base::area;
    using Base::level;

    ModelTurnFixtureOf() : random(std::make_shared<LowestRandomSource>()) { engine::Random::SetSource(random); }
    ~ModelTurnFixtureOf() override { engine::Random::ResetSource(); }

    data::HeroesCardsConfig::Dionl& Dionl(int elixirCost = 2, float hp = 1000, float mana = 10) {
        auto& hero = this->template MakeHero<data::HeroesCardsConfig::Dionl>({{hp, mana, 1}});
        hero._elixirCost = elixirCost;
        return hero;
    }
    // A hero whose every spell costs more mana than it has: nothing it could cast.
    data::HeroesCardsConfig::Dionl& DryDionl(int elixirCost = 2) {
        auto& hero = Dionl(elixirCost, 1000, 10);
        hero._attackSpell.MutableUpgrades()[0].manaCost = 50;
        hero._burningBlastSpell.MutableUpgrades()[0].manaCost = 50;
        return hero;
    }

    // Deals the decks and runs the opening until Team_1's first turn has started; every Team_2 card gets a
    // label from its deck place ("B0", "B1", ...) and Team_1's cards are "E0", "E1", ...
    void Deal(std::vector<std::shared_ptr<progress::AbstractCardModel>> enemyDeck,
              std::vector<std::shared_ptr<progress::AbstractCardModel>> computerDeck) {
        this->SetUpBattle(std::move(enemyDeck), std::move(computerDeck), 0);
        ASSERT_TRUE(this->world.RunUntil([&] { return this->Switch(Teams::Team_1).IsActiveTurn(); }, 500));
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            const auto cards = level->GetLevelTeamData(team).PlacedCardsInHand().GetCards();
            for (std::size_t i = 0; i < cards.size(); ++i)
                _labels[cards[i]] = (team == Teams::Team_1 ? "E" : "B") + std::to_string(i);
        }
    }
    // Team_1 puts its first hand cards onto the area.
    void EnemyPlaces(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(this->Place(this->HandCard(Teams::Team_1, 0)));
    }

    // Starts the recording, sets Team_2's elixir at its turn start (after the level's own +1, before the
    // computer hears the start) and ends Team_1's turn. The driver must subscribe after this call's
    // listener, so the test makes it in `makeDriver`.
    template <class MakeDriver>
    void StartComputerTurn(float elixirAtStart, MakeDriver makeDriver) {
        _subscriptions.emplace_back(this->Switch(Teams::Team_2).OnStartTurn().Subscribe([this, elixirAtStart] {
            level->GetElixir(Teams::Team_2).SetCurrent(elixirAtStart);
            _turnStart = engine::Time::time();
            turnStartFrame = engine::Time::frameCount();
        }));
        _driver = makeDriver();
        _subscriptions.emplace_back(area->OnAdded().Subscribe([this](battle::AbstractCard* card) {
            if (card->CurrentTeam() == Teams::Team_2) Write("place " + Label(card));
        }));
        std::vector<battle::AbstractCard*> cards = level->GetLevelTeamData(Teams::Team_2).PlacedCardsInHand().GetCards();
        for (battle::AbstractCard* card : area->GetCards())
            if (card->CurrentTeam() == Teams::Team_2) cards.push_back(card);
        for (battle::AbstractCard* card : cards) {
            auto* withSpells = dynamic_cast<battle::ICardWithSpells*>(card);
            for (battle::SpellModel* spell : withSpells->SpellModels())
                _subscriptions.emplace_back(spell->OnUse().Subscribe(
                    [this, card](battle::AbstractCard* target) { Write(Label(card) + " casts on " + Label(target)); }));
        }
        _subscriptions.emplace_back(this->Switch(Teams::Team_2).OnEndTurn().Subscribe([this] { Write("end turn"); }));
        this->Switch(Teams::Team_1).EndTurn();
    }
    // Runs frames until Team_2's turn is over (or the seconds are up).
    void RunComputerTurn(double maxSeconds = 25) {
        this->world.RunUntil([&] { return !this->Switch(Teams::Team_2).IsActiveTurn(); },
                             static_cast<int>(maxSeconds / BattleFixture::FRAME));
    }

    // A model of the class for Team_2, built from the level's getters (and any further arguments in their
    // place), that writes "done" when its turn sequence is over.
    template <class TModel, class... Args>
    std::shared_ptr<Observed<TModel>> MakeModel(Args&&... args) {
        return std::make_shared<Observed<TModel>>([this] { Write("done"); }, std::forward<Args>(args)...);
    }
    battle::FuncGetLevelTeamData TeamDataGetter() const {
        return [level = level](Teams team) -> battle::IReadOnlyLevelTeamData& { return level->GetLevelTeamData(team); };
    }
    battle::FuncGetElixir ElixirGetter() const {
        return [level = level](Teams team) { return &level->GetElixir(team); };
    }

    // Each action at its expected time, within one frame.
    void ExpectTranscript(const std::vector<Action>& expected) const {
        bool same = expected.size() == transcript.size();
        for (std::size_t i = 0; same && i < expected.size(); ++i)
            same = expected[i].what == transcript[i].what &&
                   std::abs(expected[i].time - transcript[i].time) <= BattleFixture::FRAME + 1e-4;
        EXPECT_TRUE(same) << ::testing::PrintToString(transcript) << "\n expected \n"
                          << ::testing::PrintToString(expected);
    }
    // The expected list with every time scaled (the waits at another speed).
    static std::vector<Action> Scaled(std::vector<Action> actions, double factor) {
        for (Action& a : actions) a.time *= factor;
        return actions;
    }

    std::string Label(const battle::AbstractCard* card) const {
        auto it = _labels.find(card);
        return it == _labels.end() ? "?" : it->second;
    }

    std::shared_ptr<LowestRandomSource> random;
    std::vector<Action> transcript;
    std::vector<std::int64_t> frames;  // the frame of each action
    std::int64_t turnStartFrame = -1;

private:
    void Write(const std::string& what) {
        transcript.push_back({engine::Time::time() - _turnStart, what});
        frames.push_back(engine::Time::frameCount());
    }

    std::map<const battle::AbstractCard*, std::string> _labels;
    double _turnStart = 0;
    std::shared_ptr<void> _driver;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

using ModelTurnFixture = ModelTurnFixtureOf<>;

}  // namespace aitest
