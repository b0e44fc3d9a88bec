// The frame cost of the battle scene, headless: the scene against the computer with three cards of each
// team on the battle area, logic and layout (the event system builds the UI each frame), no drawing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/level/BattleServices.h"
#include "battle/level/LevelController.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "framework/localization/Localizer.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "progress/Progress.h"
#include "progress/models/CardsModelFactory.h"
#include "scenes/battle/BattleLevelScenes.h"

namespace {

// Heroes whose spells the battle has, for both sides.
constexpr data::Cards HEROES[] = {data::Cards::Dionl, data::Cards::Regutis, data::Cards::Auloka};

class Battle {
public:
    Battle() : world(std::make_unique<engine::ManualClock>(1.0 / 60)) {
        folder = std::filesystem::temp_directory_path() / ("bench_battle_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        engine::DataFolder::SetOverride(folder);
        progress::Progress::Forget();
        framework::SoundManagerTemplate::Register();
        if (!framework::Localizer::IsInited()) framework::Localizer::Init();
        scenes::BattleLevelScenes::Register();
        world.AddSystem(std::make_shared<engine::EventSystem>());
        auto& p = *progress::Progress::Instance();
        p.battleDeck._cardPlaces.clear();
        p.battleDeck._cardPlaces.resize(4);
        int place = 0;
        for (auto hero : {HEROES[0], HEROES[1], HEROES[2], HEROES[0]})
            std::next(p.battleDeck._cardPlaces.begin(), place++)->progressCardId = p.cards.Add(hero).Id();
        battle::BattleServices::selectCards = [](const battle::BattleServices::CardModels& opponentCards,
                                                 const std::vector<const data::IBaseCardData*>&) {
            battle::BattleServices::CardModels deck;
            for (std::size_t i = 0; i < opponentCards.size(); ++i)
                deck.push_back(progress::CardsModelFactory::CreateHeroCardModel(HEROES[i % 3], 1));
            return deck;
        };
        // Nobody plays: the turns stand still while the frames are measured.
        battle::BattleServices::makeComputerPlayer = [](auto&&...) { return nullptr; };
        world.LoadSceneNow(scenes::BattleLevelScenes::AI);
        world.RunSeconds(3.5);
        level = world.FindObjectOfType<battle::LevelController>();
        for (auto team : {battle::Teams::Team_1, battle::Teams::Team_2})
            for (int i = 0; i < 3; ++i) {
                auto& hand = level->GetLevelTeamData(team).PlacedCardsInHand();
                battle::AbstractCard* card = hand.GetCards().front();
                level->BattleCardsManager().Add(card);
                hand.Remove(card);
            }
        world.RunSeconds(1);
    }
    ~Battle() {
        battle::BattleServices::Reset();
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    engine::World world;
    battle::LevelController* level = nullptr;
};

void BM_BattleSceneFrame(benchmark::State& state) {
    Battle battle;
    if (battle.level->BattleCardsManager().GetCards().size() != 6) state.SkipWithError("the area does not hold six cards");
    for (auto _ : state) battle.world.RunFrame();
}
BENCHMARK(BM_BattleSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
