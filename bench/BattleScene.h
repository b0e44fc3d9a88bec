#pragma once
// The battle against the computer as the game builds it (scenes/), headless on the manual clock at 60 frames
// a second: three cards of each team placed on the battle area, the first turn running (its timer counting
// down, time advancing every frame) and nobody playing, so that every frame measured does the same work.
// The frame systems given (a renderer) are added after the event system, as the game adds them.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/level/BattleServices.h"
#include "battle/level/LevelController.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIGraph.h"
#include "framework/localization/Localizer.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "progress/Progress.h"
#include "progress/models/CardsModelFactory.h"
#include "scenes/battle/BattleLevelScenes.h"

namespace bench {

class BattleScene {
public:
    // Heroes whose spells the battle has, for both sides.
    static constexpr data::Cards HEROES[] = {data::Cards::Dionl, data::Cards::Regutis, data::Cards::Auloka};

    explicit BattleScene(const std::vector<std::shared_ptr<engine::FrameSystem>>& systems = {})
        : world(std::make_unique<engine::ManualClock>(1.0 / 60)) {
        folder = std::filesystem::temp_directory_path() / ("bench_battle_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        engine::DataFolder::SetOverride(folder);
        progress::Progress::Forget();
        framework::SoundManagerTemplate::Register();
        if (!framework::Localizer::IsInited()) framework::Localizer::Init();
        scenes::BattleLevelScenes::Register();
        world.AddSystem(std::make_shared<engine::EventSystem>());
        for (const auto& system : systems) world.AddSystem(system);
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
        // Nobody plays: the turn runs on its timer while the frames are measured.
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
    ~BattleScene() {
        battle::BattleServices::Reset();
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
        engine::UIGraph::Shared().Clear();
        std::filesystem::remove_all(folder);
    }
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    // The cards on the battle area.
    std::size_t CardsOnArea() const { return level->BattleCardsManager().GetCards().size(); }

    std::filesystem::path folder;
    engine::World world;
    battle::LevelController* level = nullptr;
};

}  // namespace bench
