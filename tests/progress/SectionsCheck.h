#pragma once
// "Every section still writable": a change in each of the 15 sections, and a check that after a save the
// store holds every section as it is in memory (but the keys that are meant to be held).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

#include "engine/platform/XmlSerializer.h"
#include "progress/Progress.h"

namespace progresstest {

// One change in every section of the progress.
inline void TouchEverySection(progress::Progress& p) {
    p.battleDeck._cardPlaces.emplace_back();
    p.battleDeckSpellsCard._cardPlaces.emplace_back();
    p.cards.Add(data::Cards::Vulunis);
    p.spellsCards.Add(data::SpellsCards::BattleCry);
    p.chests.Create(data::Chests::Emerald);
    p.dailyBonus.activeDayIndex += 1;
    p.dailyMissions.mainMission.indexMainReward += 1;
    p.game.coins += 1;
    p.iconUsers.push_back({77, true});
    p.player.experience += 1;
    p.premiumShop.isPurchasedFreeCards = !p.premiumShop.isPurchasedFreeCards;
    p.seasons.emplace_back().id = 77;
    p.settings.sfxsVolume = p.settings.sfxsVolume == 0.5f ? 0.25f : 0.5f;
    p.slotsBoxUnlocking.Create();
    p.tutorial.patterns.push_back({progress::TutorialsPatterns::Lobby_Chest, true});
}

// After a save: every field's key holds the field as it is in memory, except the keys in `held`, which
// hold what `stored` read before. `stored` reads a committed key from the store file.
inline void ExpectEverySectionStored(
    const progress::Progress& p, const std::function<std::optional<std::string>(const std::string&)>& stored,
    const std::set<std::string>& held = {}) {
    int sections = 0;
    p.VisitFields([&](const char* name, const auto& field) {
        using F = std::decay_t<decltype(field)>;
        const std::string key = p.Prefix() + name;
        if (held.count(key)) return;
        std::string text;
        if constexpr (std::is_class_v<F>) {
            text = engine::XmlSerializer::Serialize(field);
            ++sections;
        } else {
            text = std::to_string(field);
        }
        EXPECT_EQ(stored(key), text) << key << " is not stored as it is in memory";
    });
    EXPECT_EQ(sections + static_cast<int>(held.size()) - (held.count(p.Prefix() + "progressId") ? 1 : 0), 15);
}

}  // namespace progresstest
