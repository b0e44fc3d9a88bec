#pragma once
// Small data sets for the card model and profile tests, written into a temporary asset folder: both card
// catalogues (each card with one default step, unless a test gives it its own steps), and helpers for the
// upgrade steps, the player levels, the icons and the fake users.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/data/CatalogueDocs.h"
#include "tests/data/DataSetsFixture.h"

namespace progresstest {

// One upgrade step: the copies and the resource price (GameResources value, amount) of going to the next tier.
struct Step {
    int needCards;
    int resource;
    int price;
};

class ModelsFixture : public datatest::DataSetsFixture {
protected:
    // A step list as stored in a hero definition.
    static nlohmann::json HeroSteps(const std::vector<Step>& steps) {
        nlohmann::json list = nlohmann::json::array();
        float hp = 100;
        for (const Step& s : steps) {
            list.push_back({{"_hp", hp}, {"_mana", 10}, {"_needCardsToUpgrade", s.needCards},
                            {"_priceUpgrade", Pair("GameResources", s.resource, s.price)}});
            hp += 10;
        }
        return list;
    }
    static nlohmann::json SpellSteps(const std::vector<Step>& steps) {
        nlohmann::json list = nlohmann::json::array();
        for (const Step& s : steps)
            list.push_back({{"_needCardsToUpgrade", s.needCards}, {"_priceUpgrade", Pair("GameResources", s.resource, s.price)}});
        return list;
    }

    // Both catalogues; every card has the given steps (by default three steps of 2, 4, 8 copies for 10, 50,
    // 100 coins), and each card's icon is "Icons/<name>".
    void WriteCatalogues(const std::vector<Step>& steps = {{2, 1, 10}, {4, 1, 50}, {8, 1, 100}}) {
        auto heroes = datatest::HeroesDoc();
        for (const auto& [field, name] : datatest::HeroFields()) {
            heroes[field]["_upgrades"] = HeroSteps(steps);
            heroes[field]["_ico"] = "Icons/" + name;
        }
        heroes["_cardsTypes"] = Map({{"Random", {{"ico", "Icons/Random"}}},
                                     {"RandomByRarity", {{"ico", "Icons/ByRarity"}}},
                                     {"RandomByPercentsDropsRarity", {{"ico", "Icons/ByPercents"}}}});
        auto spells = datatest::SpellCardsDoc();
        for (const auto& [field, name] : datatest::SpellCardFields()) {
            spells[field]["_upgrades"] = SpellSteps(steps);
            spells[field]["_ico"] = "Icons/" + name;
        }
        Write("HeroesCardsConfig", heroes);
        Write("SpellCardsConfig", spells);
    }

    // The player levels by the experience each one needs (level 1 first).
    void WriteLevels(const std::vector<int>& needs) {
        nlohmann::json levels = nlohmann::json::array();
        for (int n : needs) levels.push_back({{"needExperience", n}, {"complexityRange", {{"min", 0}, {"max", 1}}}});
        Write("PlayerConfig", nlohmann::json{{"data", {{"levels", levels}}}});
    }
    void WriteIcons(const std::vector<int>& ids) {
        nlohmann::json datas = nlohmann::json::array();
        for (int id : ids) datas.push_back({{"_id", id}, {"ico", "Avatars/" + std::to_string(id)}});
        Write("UsersIconsConfig", nlohmann::json{{"_datas", datas}});
    }
    void WriteFakeUsers(const std::vector<std::string>& logins) {
        nlohmann::json users = nlohmann::json::array();
        int id = 0;
        for (const auto& l : logins) users.push_back({{"_id", id++}, {"_login", l}});
        Write("FakeUsersConfig", nlohmann::json{{"_users", users}});
    }
};

}  // namespace progresstest
