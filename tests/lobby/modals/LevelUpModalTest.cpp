// The level-up dialog: shown once per level-up (the saved flag cleared first), the title with the levels
// sized and coloured, the cards of the new level as small tier 1 display cards in the grid (hero cards
// first, none for a level without new cards, the cards of an earlier opening gone), and continue hiding it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "data/configs/PlayerConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "framework/ui/CustomButton.h"
#include "lobby/modals/LevelUpModal.h"
#include "progress/models/RewardCards.h"
#include "tests/economy/EditedDataSets.h"
#include "tests/lobby/frame/FrameFixture.h"

namespace lobbytest {
namespace {

// Key of the test's card template. Both catalogues are edited to name it, so hero and spell cards
// are made from the same template.
constexpr const char* REWARD_CARD = "LevelUpTest/RewardCard";

// The display card a test's reward card template makes: it tells the card it was set up to show.
class DisplayCard : public engine::Behaviour, public data::ICard {
public:
    // The answers from here to ElixirCost only satisfy the card interface; the tests read nothing
    // but `shows`.
    data::Teams CurrentTeam() const override { return data::Teams::Undefined; }
    engine::Vector3 Position() const override { return {}; }
    bool IsSilenced() const override { return false; }
    int ElixirCost() const override { return 0; }
    std::string shows;
};

// Replaces the real reward card by a DisplayCard that records its type name. A test raises the
// saved player's level, lets Check open the dialog, and compares the grid with names read straight
// from the catalogues.
class LevelUp : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        dataSets.Edit<data::HeroesCardsConfig>([](nlohmann::json& d) { d["_rewardCard"] = REWARD_CARD; });
        dataSets.Edit<data::SpellCardsConfig>([](nlohmann::json& d) { d["_rewardCard"] = REWARD_CARD; });
        engine::World::RegisterTemplate(REWARD_CARD, [](engine::GameObject* parent) {
            auto* go = engine::GameObject::CreateWith<engine::RectTransform>("RewardCard", parent);
            go->AddComponent<DisplayCard>();
            return go;
        });
        // Called with a card and the type it is to show. The cast to a reference throws if the
        // card is not the test's own, so a wrong template cannot pass unnoticed.
        progress::RewardCards::SetRewardCardSetUp([](data::ICard& card, const framework::EnumValue& type) {
            dynamic_cast<DisplayCard&>(card).shows = type.Name();
        });

        engine::World::BuildScope scope;
        modal = Ui<lobby::LevelUpModal>("LevelUpModal");
        title = Ui<engine::Text>("Title", modal->gameObject());
        title->SetFontSize(40);
        grid = Ui("Grid", modal->gameObject())->transform();
        // The engine button and its custom wrapper sit on one object; the dialog gets the wrapper
        // while the tests press the engine button.
        auto* go = Ui("Continue", modal->gameObject());
        btnContinue = go->AddComponent<engine::Button>();
        auto* custom = go->AddComponent<framework::CustomButton>();
        custom->SetButton(btnContinue);
        modal->SetLevelUpText(title);
        modal->SetGridCards(grid);
        modal->SetContinueButton(custom);
        // Starts hidden, so a dialog seen later was shown by Check.
        modal->Hide();
    }
    void TearDown() override {
        // The set-up function is static, so it is emptied here or it would stay in force for later
        // tests.
        progress::RewardCards::SetRewardCardSetUp({});
        FrameFixture::TearDown();
    }

    // The saved player gains levels up to `level`, as after a battle.
    static void GainLevelsUpTo(int level) {
        auto& player = P().player;
        int need = 0;
        // Sums the needs of the levels after the current one up to the target: from level 1 to 5
        // those of levels 2, 3, 4 and 5. Experience already held is subtracted below, so the
        // player lands exactly on the target.
        for (int l = player.Level() + 1; l <= level; ++l)
            need += data::PlayerConfig::Instance().data.GetLevelData(l).needExperience;
        player.AddExperience(need - player.Experience());
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_EQ(player.Level(), level);
    }
    // The cards the grid holds, in order, each with its scale.
    std::vector<std::string> Grid() const {
        std::vector<std::string> out;
        for (int i = 0; i < grid->childCount(); ++i) {
            engine::Transform* child = grid->GetChild(i);
            // Cards of an earlier opening may still be children while they wait to be destroyed;
            // they no longer count as held.
            if (child->gameObject()->IsDestroyPending()) continue;
            const engine::Vector3 s = child->localScale();
            // A wrong scale is added to the name, so a single comparison of the lists checks
            // cards, order and size.
            out.push_back(child->gameObject()->GetComponent<DisplayCard>()->shows +
                          (s == engine::Vector3(0.6f, 0.6f, 1) ? "" : " (not at 0.6 x 0.6 x 1)"));
        }
        return out;
    }
    // Independently of the dialog: the catalogue names of the hero cards and of the spell cards that become
    // obtainable at the level.
    static std::vector<std::string> Named(const framework::Sequence<const data::IBaseCardData*>& cards,
                                          int level) {
        std::vector<std::string> out;
        for (const auto* card : cards)
            if (card->MinPlayerLevelToDrop() == level) out.push_back(card->CardType().Name());
        return out;
    }
    static std::vector<std::string> HeroesOfLevel(int level) {
        return Named(data::HeroesCardsConfig::Instance().AllCards(), level);
    }
    static std::vector<std::string> SpellsOfLevel(int level) {
        return Named(data::SpellCardsConfig::Instance().AllCards(), level);
    }

    economytest::EditedDataSets dataSets;
    lobby::LevelUpModal* modal = nullptr;
    engine::Text* title = nullptr;
    engine::Transform* grid = nullptr;
    engine::Button* btnContinue = nullptr;
};

TEST_F(LevelUp, WithNothingPendingCheckShowsNothing) {
    EXPECT_FALSE(modal->Check());
    EXPECT_FALSE(modal->IsShowed());
    EXPECT_FALSE(modal->gameObject()->activeSelf());
}

TEST_F(LevelUp, ALevelUpIsShownOnceWithTheTitleOfTheNewLevel) {
    GainLevelsUpTo(5);
    ASSERT_TRUE(P().player.isNeedShowLevelUp);
    EXPECT_TRUE(modal->Check());
    EXPECT_TRUE(modal->IsShowed());
    EXPECT_FALSE(P().player.isNeedShowLevelUp) << "cleared before the dialog shows";
    // The old level is the one just below the new, 4, although several levels were gained at once.
    // With font size 40, the old level is written at 0.75 of it, 30, and the new one at 1.35, 54.
    EXPECT_EQ(title->text(),
              "LEVEL UP\n<size=30>4</size><size=40> </size>→<size=40> "
              "</size><size=54><color=#FFFFFF>5</color></size>");

    btnContinue->Press();
    EXPECT_FALSE(modal->IsShowed());
    EXPECT_FALSE(modal->Check()) << "shown once";
}

TEST_F(LevelUp, TheTitleSizesFollowTheFontSize) {
    title->SetFontSize(36);
    GainLevelsUpTo(3);
    modal->Check();
    // At font size 36 the same shares give 27 and 48.6, while the spaces around the arrow keep
    // their 40.
    EXPECT_EQ(title->text(),
              "LEVEL UP\n<size=27>2</size><size=40> </size>→<size=40> "
              "</size><size=48.6><color=#FFFFFF>3</color></size>");
}

TEST_F(LevelUp, TheGridHoldsTheSmallDisplayCardsOfTheNewLevelOnly) {
    int withHeroAndSpell = 0, withNone = 0;
    // Starts at 2, since level 1 is never gained. That leaves 0 free to mean "not found", and the
    // first match of each kind is kept.
    for (int level = 2; level <= progress::BasePlayerData::MaxLevel(); ++level) {
        const bool heroes = !HeroesOfLevel(level).empty(), spells = !SpellsOfLevel(level).empty();
        if (!withHeroAndSpell && heroes && spells) withHeroAndSpell = level;
        if (!withNone && !heroes && !spells) withNone = level;
    }
    ASSERT_TRUE(withHeroAndSpell) << "the catalogues have a level with a hero card and a spell card";
    ASSERT_TRUE(withNone) << "the catalogues have a level without new cards";

    // The level without cards comes last, so an empty grid there also proves that the cards of the
    // openings before are gone.
    for (int level : {withHeroAndSpell, 5, withNone}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Put back to one level below with no experience, so each pass gains exactly one level,
        // even when the next level in the list is lower.
        P().player.level = level - 1;
        P().player.experience = 0;
        GainLevelsUpTo(level);
        ASSERT_TRUE(modal->Check());
        RunFrames(3);
        std::vector<std::string> expected = HeroesOfLevel(level);
        for (const auto& spell : SpellsOfLevel(level)) expected.push_back(spell);
        EXPECT_EQ(Grid(), expected) << "hero cards first";
        btnContinue->Press();
    }
    EXPECT_EQ(log.CountErrors(), 0);
}

}  // namespace
}  // namespace lobbytest
