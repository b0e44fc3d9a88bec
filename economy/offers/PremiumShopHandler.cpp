#include "economy/offers/PremiumShopHandler.h"

#include <vector>

#include "data/cards/HeroesCardsConfig.h"
#include "data/economy/PremiumShopConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/Rarity.h"
#include "engine/core/Enum.h"
#include "framework/containers/InspectorMap.h"
#include "framework/services/ServerClock.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/CustomExtensions.h"
#include "framework/utils/DateTime.h"
#include "framework/utils/GameFuncs.h"
#include "progress/Progress.h"

namespace economy {

namespace {

using Candidates = std::vector<const data::IHeroCardData*>;

// The catalogue's rarity weights kept for the rarities the candidates have, scaled so that they still add up
// to the total of all weights (the chest roll's reweighting). A rarity the catalogue does not name weighs 0.
framework::InspectorMap<data::Rarity, float> WeightsOf(const Candidates& candidates) {
    const auto& drops = data::PremiumShopConfig::Instance().rarityPercentsDrops;
    std::vector<std::pair<data::Rarity, float>> kept;
    float total = 0;
    float keptTotal = 0;
    for (data::Rarity rarity : engine::Enum<data::Rarity>::Values()) {
        const float weight = drops.ContainsKey(rarity) ? drops.Item(rarity) : 0.0f;
        total += weight;
        bool present = false;
        for (const auto* card : candidates) present = present || card->Rarity() == rarity;
        kept.emplace_back(rarity, present ? weight : 0.0f);
        if (present) keptTotal += weight;
    }
    framework::InspectorMap<data::Rarity, float> weights;
    for (auto& [rarity, weight] : kept) weights.AddEntry(rarity, keptTotal == 0 ? 0.0f : weight * (total / keptTotal));
    return weights;
}

// The free card of the new period, or none when the draw finds no card the player may win.
const data::IHeroCardData* DrawFreeCard(int playerLevel) {
    Candidates candidates;
    for (const auto* card : data::HeroesCardsConfig::Instance().AllCardsTyped())
        if (card->MinPlayerLevelToDrop() <= playerLevel) candidates.push_back(card);
    if (candidates.empty()) {
        framework::CustomDebug::LogError("PremiumShopHandler: no hero card drops at player level " +
                                         std::to_string(playerLevel) + " (Cards count == 0)");
        return nullptr;
    }
    const data::Rarity rarity = framework::GameFuncs::GetRandomByPercentDrops<data::Rarity>(WeightsOf(candidates));
    Candidates ofRarity;
    for (const auto* card : candidates)
        if (card->Rarity() == rarity) ofRarity.push_back(card);
    if (ofRarity.empty()) {
        framework::CustomDebug::LogError("PremiumShopHandler: the drawn rarity " + engine::Enum<data::Rarity>::Name(rarity) +
                                         " has no hero card at player level " + std::to_string(playerLevel));
        return nullptr;
    }
    return framework::CustomExtensions::Random(ofRarity);
}

}  // namespace

void PremiumShopHandler::Run() { Loop().Run(&Pass); }

void PremiumShopHandler::Stop() { Loop().Stop(); }

framework::TimeSpan PremiumShopHandler::TimeLeftToReset() {
    const progress::Progress* saved = progress::Progress::Instance();
    if (!saved) return framework::TimeSpan::Zero();
    return framework::Difference(framework::ServerClock::Now(), saved->premiumShop.dateTimeEndToReset);
}

void PremiumShopHandler::Pass() {
    if (!progress::Progress::Instance()) return;  // the application is quitting
    if (framework::GameFuncs::IsTimeUp(TimeLeftToReset())) ResetPremiumShop();
}

void PremiumShopHandler::ResetPremiumShop() {
    progress::Progress* saved = progress::Progress::Instance();
    if (!saved) return;
    auto& shop = saved->premiumShop;

    if (const auto* card = DrawFreeCard(saved->player.Level())) {
        shop.freeCards = card->Type();
        shop.isPurchasedFreeCards = false;
    } else {
        framework::CustomDebug::LogError("PremiumShopHandler: the free card stays " +
                                         engine::Enum<data::Cards>::Name(shop.freeCards));
    }

    const auto offers = framework::CustomExtensions::RandomUnique(engine::Enum<data::Cards>::Values(), 2);
    while (shop.activeCardsOffers.size() < offers.size()) shop.activeCardsOffers.emplace_back();
    while (shop.activeCardsOffers.size() > offers.size()) shop.activeCardsOffers.pop_back();
    for (std::size_t i = 0; i < offers.size(); ++i) shop.activeCardsOffers.At(i) = offers[i];

    shop.dateTimeEndToReset =
        framework::Add(framework::ServerClock::Now(), framework::TimeSpan::FromMinutes(MINUTES_TO_RESET));
    onResetedPremiumShop.Invoke();
}

}  // namespace economy
