// The icon of any reward value, tested by enum type in a fixed order, and the spell model of the card
// information screen.
#include <gtest/gtest.h>

#include "data/cards/HeroesCardsConfig.h"
#include "data/enums/Rarity.h"
#include "data/enums/SeasonPoints.h"
#include "framework/localization/Languages.h"
#include "progress/models/ProxyData.h"
#include "progress/models/SpellDataModel.h"
#include "tests/progress/ModelsFixture.h"

namespace progresstest {
namespace {

using namespace progress;
using framework::EnumValue;

// Both tests write small JSON data sets and read them back through the progress models, so each
// expected icon or number can be found in a document built here or in WriteCatalogues. One passes
// enum values of several types to ProxyData::GetSprite, the other builds a SpellDataModel over a
// hero's attack spell and checks what it points at.
class ItemModels : public ModelsFixture {};

TEST_F(ItemModels, EachRewardKindShowsTheIconOfItsDataSet) {
    WriteCatalogues();
    // WriteCatalogues covers only card and card-type icons, so the other reward kinds need
    // documents of their own.
    Write("GameResourcesConfig", nlohmann::json{{"_datas", Map({{"Crystals", {{"ico", "Icons/Crystals"}}}})}});
    Write("ChestsConfig", nlohmann::json{{"_chests", Map({{"Ruby", {{"ico", "Icons/Ruby"}}}})}});
    Write("SeasonsConfig", nlohmann::json{{"tokenIco", "Icons/Token"}});
    Write("LanguagesConfig", nlohmann::json{{"_datas", Map({{"PL", {{"flagIco", "Flags/PL"}}}})}});

    struct Case {
        EnumValue value;
        std::optional<std::string> icon;
    };
    // The last two rows have no icon: a Rarity value and an empty EnumValue both give nullopt
    // instead of throwing.
    const Case cases[] = {
        {EnumValue::Of(data::GameResources::Crystals), "Icons/Crystals"},
        {EnumValue::Of(data::Chests::Ruby), "Icons/Ruby"},
        {EnumValue::Of(data::CardsTypes::RandomByRarity), "Icons/ByRarity"},
        {EnumValue::Of(data::SeasonPoints::Points), "Icons/Token"},
        {EnumValue::Of(framework::Languages::PL), "Flags/PL"},
        {EnumValue::Of(data::Cards::Vulunis), "Icons/Vulunis"},
        {EnumValue::Of(data::SpellsCards::BattleCry), "Icons/BattleCry"},
        {EnumValue::Of(data::Rarity::Rare), std::nullopt},
        {EnumValue{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ProxyData::GetSprite(c.value), c.icon) << c.value.ToString();
}

TEST_F(ItemModels, ASpellModelPairsTheSpellsNumbersAtTheIndexWithHowItIsShown) {
    auto heroes = datatest::HeroesDoc();
    // The two steps differ in mana cost, 1 and 2, so a model that took the wrong step would show
    // it.
    heroes["aldero"]["_attackSpell"] = {{"_upgrades", {{{"manaCost", 1}, {"damage", 12}}, {{"manaCost", 2}, {"damage", 15}}}}};
    Write("HeroesCardsConfig", heroes);
    Write("SpellsConfig", nlohmann::json{{"_spells", {{{"id", data::AttackSpellData::ID}, {"caption", "ATTACK"}}}}});
    const auto& attack = data::HeroesCardsConfig::Instance().Get(data::Cards::Aldero).AttackSpell();

    SpellDataModel model(attack, 1);
    // Addresses are compared because the model points into the loaded data set and holds no
    // copies.
    EXPECT_EQ(model.data, &attack);
    EXPECT_EQ(model.upgradeIndex, 1);
    EXPECT_EQ(model.upgradeData, &attack.GetUpdradeByIndex(1));
    EXPECT_FLOAT_EQ(model.upgradeData->manaCost, 2);
    ASSERT_NE(model.visualizeData, nullptr);
    EXPECT_EQ(model.visualizeData->caption, "ATTACK");

    // With two steps, index 2 is one past the end, and the constructor itself throws.
    EXPECT_THROW(SpellDataModel(attack, 2), std::out_of_range);
}

}  // namespace
}  // namespace progresstest
