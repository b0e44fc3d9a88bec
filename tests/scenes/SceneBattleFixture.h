#pragma once
// A battle scene built by its scene builder and run headless on a manual clock of 30 frames a second, in a
// data folder of the test's own: the sound templates, the text table and the battle scenes registered as
// start-up does, and a fresh saved progress. Whatever a test changes in the battle's services and the
// progress is put back afterwards.
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <memory>

#include "app/flow/SceneLoader.h"
#include "app/startup/StartUpWiring.h"
#include "battle/cards/AbstractCard.h"
#include "battle/level/BattleServices.h"
#include "battle/level/LevelController.h"
#include "battle/table/BattleCardsManager.h"
#include "data/enums/Cards.h"
#include "data/enums/Teams.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "framework/localization/Localizer.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "progress/Progress.h"
#include "scenes/battle/BattleLevelScenes.h"
#include "tests/engine/platform/TempFolder.h"

namespace scenetest {

class SceneBattleFixture : public ::testing::Test {
protected:
    SceneBattleFixture() : world(std::make_unique<engine::ManualClock>(1.0 / 30)) {
        engine::DataFolder::SetOverride(folder.path());
        progress::Progress::Forget();
        framework::SoundManagerTemplate::Register();
        if (!framework::Localizer::IsInited()) framework::Localizer::Init();  // as start-up does
        scenes::BattleLevelScenes::Register();
        // The battle's scene switches go through the game's scene loader, as the start-up plugs them.
        app::SceneLoader::ResetForTests();
        app::StartUpWiring::PlugSceneSwitches();
    }
    ~SceneBattleFixture() override {
        battle::BattleServices::Reset();
        app::SceneLoader::ResetForTests();
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
    }

    static progress::Progress& P() { return *progress::Progress::Instance(); }

    // The player in a season, as start-up leaves them, with these heroes in the battle deck.
    static void SetUpPlayer(std::initializer_list<data::Cards> heroes) {
        P().seasons.emplace_back();
        SetDeck(heroes);
    }
    // These heroes in the battle deck's places.
    static void SetDeck(std::initializer_list<data::Cards> heroes) {
        auto& p = P();
        p.battleDeck._cardPlaces.clear();
        p.battleDeck._cardPlaces.resize(heroes.size());
        auto place = p.battleDeck._cardPlaces.begin();
        for (data::Cards hero : heroes) (place++)->progressCardId = p.cards.Add(hero).Id();
    }

    // The first hero each side's hand may put on the area, put there: no side is penalised for an empty area
    // while a test ends the turns itself.
    template <class TLevel>
    static void PlaceAHeroOfEachSide(TLevel& level) {
        for (data::Teams team : {data::Teams::Team_1, data::Teams::Team_2})
            for (battle::AbstractCard* card : level.GetLevelTeamData(team).PlacedCardsInHand().GetCards())
                if (level.BattleCardsManager().IsCanAddCard(card)) {
                    level.BattleCardsManager().Add(card);
                    level.GetLevelTeamData(team).PlacedCardsInHand().Remove(card);
                    break;
                }
    }

    engine::testing::TempFolder folder;
    engine::World world;
};

}  // namespace scenetest
