/*
 * Redraws the premium shop whenever its saved reset time has come. The loop calls Pass, which
 * first limits how far ahead that time may lie and then hands a due redraw to ResetPremiumShop.
 * That method takes the free card from DrawFreeCard, draws the offers, sets the next reset time
 * and raises the event. The results live in the saved progress, so a restart goes on with the same
 * period.
 */
#include "economy/offers/PremiumShopHandler.h"

#include <vector>

#include "data/cards/HeroesCardsConfig.h"
#include "data/economy/PremiumShopConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/Rarity.h"
#include "economy/chests/ChestRewardHandler.h"
#include "economy/timed/ClockJump.h"
#include "engine/core/Enum.h"
#include "framework/services/ServerClock.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/CustomExtensions.h"
#include "framework/utils/DateTime.h"
#include "framework/utils/GameFuncs.h"
#include "progress/Progress.h"

namespace economy {

namespace {

using Candidates = std::vector<const data::IHeroCardData*>;

// The free card of the new period, or none when the draw finds no card the player may win.
const data::IHeroCardData* DrawFreeCard(int playerLevel) {
    // The level bound is inclusive: a card with a minimum level of 3 can drop at level 3 but not
    // at level 2.
    Candidates candidates;
    for (const auto* card : data::HeroesCardsConfig::Instance().AllCardsTyped())
        if (card->MinPlayerLevelToDrop() <= playerLevel) candidates.push_back(card);
    if (candidates.empty()) {
        framework::CustomDebug::LogError("PremiumShopHandler: no hero card drops at player level " +
                                         std::to_string(playerLevel) + " (Cards count == 0)");
        return nullptr;
    }
    // The catalogue's weights kept for the rarities the candidates have, as the chest roll reweights them.
    const std::vector<const data::IBaseCardData*> cards(candidates.begin(), candidates.end());
    // The roll has two steps, first a rarity by weight and then a card of that rarity with no
    // weights, so the number of cards in a rarity does not change that rarity's chance.
    const data::Rarity rarity = framework::GameFuncs::GetRandomByPercentDrops<data::Rarity>(
        ChestRewardHandler::ModifyByAccesibleCards(data::PremiumShopConfig::Instance().rarityPercentsDrops, cards));
    Candidates ofRarity;
    for (const auto* card : candidates)
        if (card->Rarity() == rarity) ofRarity.push_back(card);
    // Guards the pick below, which needs at least one card to choose from.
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
    // Without a saved progress there is no reset time to read, so the answer is zero.
    if (!saved) return framework::TimeSpan::Zero();
    return framework::Difference(framework::ServerClock::Now(), saved->premiumShop.dateTimeEndToReset);
}

void PremiumShopHandler::Pass() {
    progress::Progress* saved = progress::Progress::Instance();
    if (!saved) return;  // the application is quitting
    // A redraw made under a clock that ran ahead (or a clock gone back since) waits twelve hours from now at
    // most; the free card taken in this period stays taken until then.
    ClockJump::BringBackWithinPeriod(saved->premiumShop.dateTimeEndToReset, framework::ServerClock::Now(),
                                     framework::TimeSpan::FromMinutes(MINUTES_TO_RESET),
                                     "PremiumShopHandler: the next redraw");
    if (framework::GameFuncs::IsTimeUp(TimeLeftToReset())) ResetPremiumShop();
}

void PremiumShopHandler::ResetPremiumShop() {
    progress::Progress* saved = progress::Progress::Instance();
    if (!saved) return;
    auto& shop = saved->premiumShop;

    // A null card leaves both the old card and its purchased flag alone, so a free card already
    // taken does not become takeable again.
    if (const auto* card = DrawFreeCard(saved->player.Level())) {
        shop.freeCards = card->Type();
        shop.isPurchasedFreeCards = false;
    } else {
        framework::CustomDebug::LogError("PremiumShopHandler: the free card stays " +
                                         engine::Enum<data::Cards>::Name(shop.freeCards));
    }

    // Two different cards from the whole Cards enum; unlike the free card, they are not filtered
    // by player level. The saved list is then grown or shrunk to the size of the draw: an empty
    // one gains two slots, and one of three loses its last.
    const auto offers = framework::CustomExtensions::RandomUnique(engine::Enum<data::Cards>::Values(), 2);
    while (shop.activeCardsOffers.size() < offers.size()) shop.activeCardsOffers.emplace_back();
    while (shop.activeCardsOffers.size() > offers.size()) shop.activeCardsOffers.pop_back();
    // Every slot exists by now, so At(i) stays inside the list.
    for (std::size_t i = 0; i < offers.size(); ++i) shop.activeCardsOffers.At(i) = offers[i];

    // Set even when no free card was drawn; otherwise the time would stay up and each pass would
    // redraw the offers.
    shop.dateTimeEndToReset =
        framework::Add(framework::ServerClock::Now(), framework::TimeSpan::FromMinutes(MINUTES_TO_RESET));
    // Raised last, so listeners read the new cards together with the new reset time.
    onResetedPremiumShop.Invoke();
}

}  // namespace economy
