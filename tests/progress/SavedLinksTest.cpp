// Links into the saved records held across a Load and a ResetProgress (run under AddressSanitizer): the card
// and chest models find their record by id at each use and read the live record or fail clearly, and the
// merge bench lets go of its records before a load or a reset replaces them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "progress/MergeSystem.h"
#include "progress/models/CardsModelFactory.h"
#include "progress/models/ChestModel.h"
#include "tests/progress/SavedProgressFixture.h"

namespace progresstest {
namespace {

using namespace progress;
using data::Cards;
using data::Chests;
using data::SpellsCards;

class SavedLinks : public SavedProgressFixture {
protected:
    void SetUp() override {
        SavedProgressFixture::SetUp();
        WriteCatalogues({{2, 1, 10}, {4, 1, 50}, {8, 1, 100}, {16, 1, 200}, {32, 1, 400}});
        Write("ChestsConfig", nlohmann::json{{"_chests", Map({{"Golden", {{"name", "Golden chest"}}},
                                                              {"Ruby", {{"name", "Ruby chest"}}}})}});
        // Profile 2: the same cards under the same ids, further on. Profile 3: other cards under those ids.
        SaveProfile(2, Cards::Dionl, 5, SpellsCards::FireBall, 4, Chests::Golden);
        SaveProfile(3, Cards::Tiada, 1, SpellsCards::FogOfWar, 1, Chests::Ruby);
        // Profile 0 (keys "1_"), the one in play: Dionl at tier 3, FireBall at tier 2, a Golden chest.
        SaveProfile(0, Cards::Dionl, 3, SpellsCards::FireBall, 2, Chests::Golden);
    }

    // A saved profile whose cards, spell cards and chests each hold one record, id 0; it stays loaded.
    void SaveProfile(int id, Cards hero, int heroTier, SpellsCards spell, int spellTier, Chests chest) {
        auto& p = P();
        p.progressId = id;
        p.Load();
        p.cards = CardsIdentifiedItems();
        p.cards.Add(hero, 1).tier = heroTier;
        p.spellsCards = SpellsCardsIdentifiedItems();
        p.spellsCards.Add(spell, 1).tier = spellTier;
        p.chests = ChestIdentifiedItems();
        p.chests.Create(chest);
        p.Save();
    }

    // What replaces the sections under the held links, and the tiers the hero and spell models then read
    // (none: the record of their id is gone, and the models fail).
    struct Replacement {
        const char* what;
        std::function<void(SavedLinks&)> replace;
        std::optional<int> heroTier, spellTier;
    };
    static std::vector<Replacement> Replacements() {
        return {
            {"a reset", [](SavedLinks&) { P().ResetProgress(); }, std::nullopt, std::nullopt},
            {"a load of the same profile", [](SavedLinks&) { P().Load(); }, 3, 2},
            {"a switch to a profile with the same cards under the ids",
             [](SavedLinks&) {
                 P().progressId = 2;
                 P().Load();
             },
             5, 4},
            {"a switch to a profile with other cards under the ids",
             [](SavedLinks&) {
                 P().progressId = 3;
                 P().Load();
             },
             std::nullopt, std::nullopt},
            {"a switch to a profile never saved",
             [](SavedLinks&) {
                 P().progressId = 4;
                 P().Load();
             },
             std::nullopt, std::nullopt},
            {"the progress object made anew",
             [](SavedLinks& t) {
                 engine::Destroy(P().gameObject());
                 t.world.RunFrame();
             },
             3, 2},
        };
    }
    // Profile 0 as SetUp saved it, loaded (a reset of an earlier case wrote its defaults over it).
    void BackToProfileZero() { SaveProfile(0, Cards::Dionl, 3, SpellsCards::FireBall, 2, Chests::Golden); }
};

template <class F>
void ExpectGone(F read, int id) {
    try {
        read();
        ADD_FAILURE() << "the record of id " << id << " was read after it was gone";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Undefined card in progress by Id " + std::to_string(id));
    }
}

TEST_F(SavedLinks, CardModelsReadTheLiveRecordOrFailClearlyAfterTheSectionsAreReplaced) {
    for (const auto& c : Replacements()) {
        SCOPED_TRACE(c.what);
        BackToProfileZero();
        P().game.coins = 1000;
        ProgressHeroCardModel hero(*P().cards.FindById(0));
        const auto spell = CardsModelFactory::CreateProgressSpellCard(0);
        ASSERT_EQ(hero.Tier(), 3);
        ASSERT_EQ(spell->Tier(), 2);

        c.replace(*this);
        P().game.coins = 1000;

        EXPECT_EQ(hero.InstanceId(), 0);
        EXPECT_TRUE(hero.Data().CardType() == Cards::Dionl);
        if (c.heroTier) {
            EXPECT_EQ(hero.Tier(), *c.heroTier);
            EXPECT_EQ(hero.CurrentQuantity(), 1);
            hero.SetTier(*c.heroTier + 1);
            EXPECT_EQ(P().cards.FindById(0)->tier, *c.heroTier + 1) << "the model writes the live record";
            EXPECT_EQ(spell->Tier(), *c.spellTier);
        } else {
            ExpectGone([&] { (void)hero.Tier(); }, 0);
            ExpectGone([&] { (void)hero.CurrentQuantity(); }, 0);
            ExpectGone([&] { hero.SetTier(2); }, 0);
            ExpectGone([&] { (void)hero.TryUpgrade(); }, 0);
            ExpectGone([&] { (void)spell->Tier(); }, 0);
            EXPECT_EQ(P().game.coins, 1000) << "a failed upgrade pays nothing";
            for (const auto& record : P().cards.Items())
                EXPECT_EQ(record.tier, 1) << "nothing else was written";
        }
    }
}

TEST_F(SavedLinks, AnUpgradeAfterAReloadPaysForTheLiveRecord) {
    P().cards.FindById(0)->quantity = 8;  // tier 3 to 4 takes 8 copies and 100 coins
    P().Save();
    auto hero = CardsModelFactory::CreateProgressHeroCard(0);
    P().Load();
    P().game.coins = 100;
    ASSERT_TRUE(hero->TryUpgrade());
    EXPECT_EQ(P().cards.FindById(0)->tier, 4);
    EXPECT_EQ(P().cards.FindById(0)->quantity, 0);
    EXPECT_EQ(P().game.coins, 0);
}

TEST_F(SavedLinks, AChestModelFindsItsChestAgainOrFailsClearly) {
    for (const auto& c : Replacements()) {
        SCOPED_TRACE(c.what);
        BackToProfileZero();
        ChestModel model(0);
        c.replace(*this);
        if (c.heroTier) {
            ASSERT_NE(model.progress.TryGet(), nullptr);
            EXPECT_EQ(model.progress->type, Chests::Golden);
            EXPECT_EQ(model.progress.TryGet(), P().chests.FindById(0));
        } else {
            EXPECT_EQ(model.progress.TryGet(), nullptr);
            try {
                (void)model.progress->type;
                ADD_FAILURE() << "the chest was read after it was gone";
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Undefined chest in progress by Id 0");
            }
        }
        EXPECT_EQ(model.configData->name, "Golden chest");
    }
}

TEST_F(SavedLinks, TheMergeBenchIsEmptiedBeforeTheRecordsGo) {
    for (const auto& c : Replacements()) {
        SCOPED_TRACE(c.what);
        BackToProfileZero();
        MergeSystem bench;
        Card& first = P().cards.Create();
        Card& second = P().cards.Create();
        first.type = second.type = Cards::Grodah;
        bench.Place(first, 0);
        bench.Place(second, 2);
        const int firstId = first.Id(), secondId = second.Id();

        // The bench tells each slot with its record while the record still exists.
        std::vector<std::string> heard;
        engine::ScopedSubscription sub =
            MergeSystem::OnRemoveFromMerge().Subscribe([&](Card* card, int index) {
                heard.push_back(card ? std::to_string(card->Id()) + " tier " + std::to_string(card->tier) +
                                           " in " + std::to_string(index)
                                     : "none in " + std::to_string(index));
            });
        c.replace(*this);
        (void)P();  // a progress made anew loads here

        // A progress object made anew frees the old records before the bench hears of the new load.
        const bool madeAnew = std::string(c.what) == "the progress object made anew";
        const std::vector<std::string> told =
            madeAnew ? std::vector<std::string>{"none in 0", "none in 1", "none in 2"}
                     : std::vector<std::string>{std::to_string(firstId) + " tier 1 in 0", "none in 1",
                                                std::to_string(secondId) + " tier 1 in 2"};
        EXPECT_EQ(heard, told);
        EXPECT_EQ(bench.GetBaseCardToMerge(), nullptr);
        EXPECT_FALSE(bench.IsExist(firstId));
        EXPECT_FALSE(bench.IsExist(secondId));
        EXPECT_FALSE(bench.IsCanMerge());

        // The bench goes on with the records of the progress as it is now.
        Card& now = P().cards.Create();
        now.type = Cards::Avesy;
        bench.Place(now, 1);
        EXPECT_EQ(bench.GetBaseCardToMerge(), &now);
        EXPECT_TRUE(bench.IsExist(now.Id()));
    }
}

TEST_F(SavedLinks, AMergeBenchGoneIsNotCalledByALaterLoad) {
    const auto listening = Progress::OnReplacingSections().Count();
    {
        MergeSystem bench;
        bench.Place(*P().cards.FindById(0), 0);
        EXPECT_EQ(Progress::OnReplacingSections().Count(), listening + 1);
    }
    EXPECT_EQ(Progress::OnReplacingSections().Count(), listening);
    P().Load();
    P().ResetProgress();
    EXPECT_TRUE(P().cards.Items().empty());
}

TEST_F(SavedLinks, AFailingListenerOfTheBenchStillLeavesItEmptyAndTheLoadDone) {
    MergeSystem bench;
    bench.Place(*P().cards.FindById(0), 1);
    engine::ScopedSubscription sub = MergeSystem::OnRemoveFromMerge().Subscribe([](Card* card, int) {
        if (card) throw std::runtime_error("panel gone");
    });
    P().progressId = 2;
    P().Load();
    EXPECT_TRUE(P().IsLoaded());
    EXPECT_EQ(P().cards.FindById(0)->tier, 5);
    EXPECT_EQ(bench.GetBaseCardToMerge(), nullptr);
    EXPECT_FALSE(bench.IsExist(0));
    EXPECT_TRUE(log.ContainsError("panel gone"));
}

TEST_F(SavedLinks, ARecordRemovedUnderTheBenchFailsClearly) {
    MergeSystem bench;
    Card& card = *P().cards.FindById(0);
    bench.Place(card, 0);
    ASSERT_TRUE(P().cards.RemoveById(0));
    EXPECT_TRUE(bench.IsExist(0)) << "the slot still names the id";
    ExpectGone([&] { (void)bench.GetBaseCardToMerge(); }, 0);
    std::vector<Card*> told;
    engine::ScopedSubscription sub =
        MergeSystem::OnRemoveFromMerge().Subscribe([&](Card* c, int) { told.push_back(c); });
    bench.Clear();
    EXPECT_EQ(told, (std::vector<Card*>{nullptr, nullptr, nullptr}));
    EXPECT_FALSE(bench.IsExist(0));
}

TEST_F(SavedLinks, OnlyTheProgresssOwnRecordsCanBeLinked) {
    Card loose;
    loose.type = Cards::Dionl;
    loose._id = 0;
    MergeSystem bench;
    EXPECT_THROW(bench.Place(loose, 0), std::invalid_argument);
    EXPECT_THROW((void)ProgressHeroCardModel(loose), std::invalid_argument);
    EXPECT_EQ(bench.GetBaseCardToMerge(), nullptr);
}

}  // namespace
}  // namespace progresstest
