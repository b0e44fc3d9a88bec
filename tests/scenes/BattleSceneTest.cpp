// The battle scene against the computer, built by its scene builder and played headless: a deck of the
// player's saved cards against the stand-in computer side, looked at in pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/level/BattleServices.h"
#include "battle/level/LevelController.h"
#include "battle/table/BattleCardsManager.h"
#include "data/cards/HeroesCardsConfig.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "framework/localization/Localizer.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "progress/Progress.h"
#include "progress/models/CardsModelFactory.h"
#include "scenes/battle/BattleLevelScenes.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using namespace engine;

class BattleSceneTest : public ::testing::Test {
protected:
    BattleSceneTest() : world(std::make_unique<ManualClock>(1.0 / 30)) {
        DataFolder::SetOverride(folder.path());
        progress::Progress::Forget();
        framework::SoundManagerTemplate::Register();
        if (!framework::Localizer::IsInited()) framework::Localizer::Init();  // as start-up does
        scenes::BattleLevelScenes::Register();
        world.AddSystem(std::make_shared<EventSystem>());
        world.AddSystem(renderer);
        // A deck of the heroes whose spells the battle has, for both sides.
        auto& p = *progress::Progress::Instance();
        p.seasons.emplace_back();
        p.battleDeck._cardPlaces.clear();
        p.battleDeck._cardPlaces.resize(4);
        int place = 0;
        for (auto hero : {data::Cards::Dionl, data::Cards::Regutis, data::Cards::Auloka, data::Cards::Dionl})
            std::next(p.battleDeck._cardPlaces.begin(), place++)->progressCardId = p.cards.Add(hero).Id();
        battle::BattleServices::selectCards = [](const battle::BattleServices::CardModels& opponentCards,
                                                 const std::vector<const data::IBaseCardData*>&) {
            battle::BattleServices::CardModels deck;
            const data::Cards heroes[] = {data::Cards::Regutis, data::Cards::Auloka, data::Cards::Dionl};
            for (std::size_t i = 0; i < opponentCards.size(); ++i)
                deck.push_back(progress::CardsModelFactory::CreateHeroCardModel(heroes[i % 3], 1));
            return deck;
        };
    }
    ~BattleSceneTest() override {
        battle::BattleServices::Reset();
        progress::Progress::Forget();
        SettingsStore::CloseDefault();
        DataFolder::SetOverride({});
    }
    void Shot(const std::string& name) {
        const auto dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "battle";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer->SaveScreenshot(dir / (name + ".png")));
    }

    engine::testing::TempFolder folder;
    World world;
    std::shared_ptr<Renderer> renderer =
        std::make_shared<Renderer>(RendererOptions{true, 540, 960, "battle", {0.05f, 0.06f, 0.09f, 1}});
};

TEST_F(BattleSceneTest, TheBattleOpensDealsBothHandsAndStartsItsFirstTurn) {
    world.LoadSceneNow(scenes::BattleLevelScenes::AI);
    world.RunSeconds(1);
    Shot("opening");
    auto* level = world.FindObjectOfType<battle::LevelController>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetLevelTeamData(battle::Teams::Team_1).PlacedCardsInHand().GetCards().size(), 4u);
    EXPECT_EQ(level->GetLevelTeamData(battle::Teams::Team_2).PlacedCardsInHand().GetCards().size(), 4u);
    world.RunSeconds(3);
    EXPECT_NE(level->PlayersTurnsController().CurrentTurn(), battle::Teams::Undefined);
    world.RunSeconds(25);
    Shot("turn");
}

}  // namespace
