#pragma once
// Small catalogue documents for the card tests: every hero and spell card named after its class, with
// default numbers; a test changes what it needs before writing them.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace datatest {

// The stored field of each hero with its class name, in the order of the Cards enum.
inline const std::vector<std::pair<std::string, std::string>>& HeroFields() {
    static const std::vector<std::pair<std::string, std::string>> fields{
        {"aldero", "Aldero"},     {"dionl", "Dionl"},     {"spiritGrave", "SpiritGrave"},
        {"grodah", "Grodah"},     {"vatuoka", "Vatuoka"}, {"omurus", "Omurus"},
        {"grotaon", "Grotaon"},   {"avesy", "Avesy"},     {"auloka", "Auloka"},
        {"sihetius", "Sihetius"}, {"vulunis", "Vulunis"}, {"letusio", "Letusio"},
        {"regutis", "Regutis"},   {"tiada", "Tiada"},     {"daheim", "Daheim"}};
    return fields;
}

inline const std::vector<std::pair<std::string, std::string>>& SpellCardFields() {
    static const std::vector<std::pair<std::string, std::string>> fields{{"_elixirBottle", "ElixirBottle"},
                                                                         {"_battleCry", "BattleCry"},
                                                                         {"_fogOfWar", "FogOfWar"},
                                                                         {"_fireBall", "FireBall"}};
    return fields;
}

inline nlohmann::json HeroesDoc() {
    nlohmann::json doc{{"_rewardCard", "RewardCard"}};
    for (const auto& [field, name] : HeroFields()) doc[field] = {{"_name", name}};
    return doc;
}

inline nlohmann::json SpellCardsDoc() {
    nlohmann::json doc{{"_rewardCard", "RewardCard"}};
    for (const auto& [field, name] : SpellCardFields()) doc[field] = {{"_caption", name}};
    return doc;
}

}  // namespace datatest
