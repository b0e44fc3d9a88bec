/*
 * Draws the computer's cards from a pool of card data, either to answer the player's cards one by
 * one or in a given quantity, and makes a new model for each draw. A selection is a lazy sequence:
 * the outer lambda prepares the pool and counters of one walk, and the inner step function yields
 * one card per call until it returns nullopt. A drawn card leaves the pool, so later steps of the
 * same walk choose only among the rest.
 */
#include "ai/deck/AbstractCardsSelectionSystem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/cards/CardsTypesHelper.h"
#include "engine/core/Log.h"
#include "framework/utils/CustomExtensions.h"
#include "progress/models/CardsModelFactory.h"

namespace ai {

AbstractCardsSelectionSystem::CardModels AbstractCardsSelectionSystem::SelectCardsByOpponentsCards(
    const CardModels& opponentCards, const AvailableCards& availableCards) const {
    return SelectCardsByOpponentsCards(opponentCards, availableCards, MAX_COUNT_CARDS_WITH_BIGGER_TIER(),
                                       MAX_DELTA_BIGGER_TIER());
}

AbstractCardsSelectionSystem::CardModels AbstractCardsSelectionSystem::SelectCardsByOpponentsCards(
    const CardModels& opponentCards, const AvailableCards& availableCards, int maxCountCardsWithBiggerTier,
    int maxDeltaBiggerTier) {
    // Both input sequences are captured by value and turned into vectors inside the lambda, so the
    // result does not depend on the caller's references staying alive.
    return CardModels([=] {
        struct Walk {
            std::vector<CardModel> playerCards;
            std::vector<const data::IBaseCardData*> pool;
            int budget = 0;
            std::size_t next = 0;
        };
        // Shared so that copies of the step function continue one walk, with one pool and one
        // raise budget.
        auto walk = std::make_shared<Walk>();
        walk->playerCards = opponentCards.ToVector();
        walk->pool = availableCards.ToVector();
        walk->budget = maxCountCardsWithBiggerTier;
        return CardModels::Next([walk, maxDeltaBiggerTier]() -> std::optional<CardModel> {
            // Loops because a player card without a candidate is skipped, which can leave the
            // result shorter than the player's deck.
            while (walk->next < walk->playerCards.size()) {
                const CardModel& playerCard = walk->playerCards[walk->next++];
                const engine::EnumType* kind = playerCard->Data().CardType().type;
                std::vector<const data::IBaseCardData*> candidates;
                for (const auto* card : walk->pool)
                    if (card->CardType().type == kind) candidates.push_back(card);
                if (candidates.empty()) {
                    std::string text = "Cant select oponent cards for cards: \n";
                    for (const auto& card : walk->playerCards)
                        text += card->Data().Caption() + " Tier: " + std::to_string(card->Tier()) + "\n";
                    engine::Log::Error(text);
                    continue;
                }
                const data::IBaseCardData* chosen = framework::CustomExtensions::Random(candidates);
                walk->pool.erase(std::find(walk->pool.begin(), walk->pool.end(), chosen));
                CardModel model = progress::CardsModelFactory::Create(chosen->CardType(), 1);

                int tier = playerCard->Tier();
                // The budget is spent only on a card that qualifies. With a budget of 1, a player
                // card at tier 3 paired with a drawn card whose top tier is 3 is passed over, and
                // the raise stays for a later pair.
                if (walk->budget > 0 && playerCard->Tier() < model->MaxTier()) {
                    tier = playerCard->Tier() + maxDeltaBiggerTier;
                    --walk->budget;
                }
                // Keeps a raised tier on the player card's own scale, which MapTier expects: tier
                // 5 of 5 raised by 2 returns to 5. The inner max is needed because std::clamp is
                // undefined when the upper bound lies below the lower one.
                tier = std::clamp(tier, playerCard->MinTier(),
                                  std::max(playerCard->MinTier(), playerCard->MaxTier()));
                model->SetTier(MapTier(tier, playerCard->MaxTier(), model->MaxTier()));
                return model;
            }
            return std::nullopt;
        });
    });
}

int AbstractCardsSelectionSystem::MapTier(int tier, int playerMaxTier, int chosenMaxTier) {
    // A player card with a single tier has no relative position to carry: it stands at the bottom.
    const float relative =
        playerMaxTier > 1 ? static_cast<float>(tier - 1) / static_cast<float>(playerMaxTier - 1) : 0.f;
    // Tiers count from 1, so the position is scaled over the steps between tiers and then shifted
    // back by 1. Tier 3 of 5 is 0.5, which on a card with 3 tiers gives 0.5 * 2 + 1 = 2.
    const float mapped = relative * static_cast<float>(chosenMaxTier - 1) + 1.f;
    // The cast drops the fraction, so a position between two tiers takes the lower one: tier 2 of
    // 3 on a card with 4 tiers gives 2.5 and ends as 2.
    return static_cast<int>(mapped);
}

std::vector<const data::IBaseCardData*> AbstractCardsSelectionSystem::Pool(
    const std::vector<const engine::EnumType*>& cardTypes) {
    // The kinds passed in should be distinct, since a kind listed twice puts its cards into the
    // pool twice.
    std::vector<const data::IBaseCardData*> pool;
    for (const auto* type : cardTypes)
        for (const auto* card : data::CardsTypesHelper::Get(type).cardsConfig().AllCards())
            pool.push_back(card);
    return pool;
}

AbstractCardsSelectionSystem::CardModels AbstractCardsSelectionSystem::SelectRandomCards(
    const std::vector<const engine::EnumType*>& cardTypes, int quantity, float tierInterpolate) {
    return CardModels([cardTypes, quantity, tierInterpolate] {
        return CardModels::Next([pool = Pool(cardTypes), quantity, tierInterpolate,
                                 made = 0]() mutable -> std::optional<CardModel> {
            if (made >= quantity) return std::nullopt;
            ++made;
            const data::IBaseCardData* chosen = framework::CustomExtensions::Random(pool);
            pool.erase(std::find(pool.begin(), pool.end(), chosen));
            CardModel model = progress::CardsModelFactory::Create(chosen->CardType(), 1);
            // The model is first created at tier 1 because the final tier is worked out from its
            // own MaxTier. With 0.5 and 5 tiers the result is 0.5 * 4 + 1 = 3.
            model->SetTier(
                static_cast<int>(tierInterpolate * static_cast<float>(model->MaxTier() - 1) + 1.f));
            return model;
        });
    });
}

AbstractCardsSelectionSystem::CardModels AbstractCardsSelectionSystem::SelectRandomCards(
    const std::vector<const engine::EnumType*>& cardTypes, int quantity, int tierCards, bool clampTier) {
    return CardModels([cardTypes, quantity, tierCards, clampTier] {
        return CardModels::Next([pool = Pool(cardTypes), quantity, tierCards, clampTier,
                                 made = 0]() mutable -> std::optional<CardModel> {
            if (made >= quantity) return std::nullopt;
            ++made;
            const data::IBaseCardData* chosen = framework::CustomExtensions::Random(pool);
            pool.erase(std::find(pool.begin(), pool.end(), chosen));
            CardModel model = progress::CardsModelFactory::Create(chosen->CardType(), tierCards);
            // The inner max keeps the range valid even for a top tier below 1.
            if (clampTier) model->SetTier(std::clamp(model->Tier(), 1, std::max(1, model->MaxTier())));
            return model;
        });
    });
}

}  // namespace ai
