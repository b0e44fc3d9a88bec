/*
 * Rolls a chest's reward list into concrete rewards and offers previews of the same list that draw
 * nothing. For an entry, GetRewardsByPercentDrops takes a chance draw, then settles the quantity,
 * and hands card entries to PickCard, which narrows the catalogue by level and rarity before one
 * card is taken at random. Chance and quantity come from the replaceable generator behind
 * Random(), whereas the rarity and card picks go through framework helpers that are not given it.
 * The previews read the chest data alone, so they need no roll first.
 */
#include "economy/chests/ChestRewardHandler.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/cards/CardsDataEnurableHandler.h"
#include "data/cards/CardsTypesHelper.h"
#include "data/enums/Cards.h"
#include "data/enums/CardsTypes.h"
#include "data/enums/GameResources.h"
#include "engine/core/Random.h"
#include "framework/utils/CustomExtensions.h"
#include "framework/utils/GameFuncs.h"

namespace economy {

namespace {
using framework::EnumValue;
using CardPool = framework::Sequence<const data::IBaseCardData*>;

class UnseededRandom final : public ChestRewardHandler::IRandom {
public:
    double NextDouble() override { return _generator.NextDouble(); }
    int Next(int minInclusive, int maxExclusive) override {
        return _generator.Next(minInclusive, maxExclusive);
    }

private:
    engine::RandomGenerator _generator;
};

bool Drops(float percentDrop, double roll) {
    if (percentDrop >= 100) return true;
    return roll < static_cast<double>(percentDrop);
}

int RollQuantity(ChestRewardHandler::IRandom& random, const framework::NumberRange<int>& range) {
    if (range.min > range.max)
        throw std::out_of_range("quantityRange: min " + std::to_string(range.min) + " is above max " +
                                std::to_string(range.max));
    if (range.min == range.max) return range.min;
    // The maximum is included; at the very top of int the draw is shifted down by one instead.
    if (range.max == std::numeric_limits<int>::max()) return random.Next(range.min - 1, range.max) + 1;
    // Next leaves its upper bound out, hence the + 1: a range of 2..5 calls Next(2, 6) and can
    // give 2, 3, 4 or 5.
    return random.Next(range.min, range.max + 1);
}

// The card a card entry draws, or none when no card fits.
std::optional<EnumValue> PickCard(const data::ChestsConfig::Data& chest, int playerLevel,
                                  data::CardsTypes kind, data::Rarity rarity) {
    CardPool pool = data::CardsTypesHelper::GetAllCards();
    // The level filter comes first, so that the rarity weights below are worked out from the cards
    // this player can get and not from the whole catalogue.
    if (chest.usePlayerLevelToDrops)
        pool = data::CardsDataEnurableHandler::FilterByMinPlayerLevelToDrop(pool, playerLevel);
    switch (kind) {
        case data::CardsTypes::Random:
            break;
        case data::CardsTypes::RandomByRarity:
            pool = data::CardsDataEnurableHandler::FilterBy(pool, rarity);
            break;
        case data::CardsTypes::RandomByPercentsDropsRarity: {
            const auto cards = pool.ToVector();
            // ModifyByAccesibleCards throws on an empty list; leaving here lets the empty pool
            // reach TryRandom, and the entry ends without a card instead of failing the roll.
            if (cards.empty()) break;
            const auto weights = ChestRewardHandler::ModifyByAccesibleCards(chest.rarityPercentsDrops, cards);
            pool = data::CardsDataEnurableHandler::FilterBy(
                CardPool::From(cards), framework::GameFuncs::GetRandomByPercentDrops(weights));
            break;
        }
        default:
            throw std::logic_error("Not implemented card kind: " + EnumValue::Of(kind).ToString());
    }
    const data::IBaseCardData* card = nullptr;
    if (!framework::CustomExtensions::TryRandom(pool, card)) return std::nullopt;
    return card->CardType();
}
}  // namespace

// Looks for the exact key. In a preview from GetRewardsCanDrops the card entries are filed under
// CardsTypes::Random, so asking for RandomByRarity gives false even when the chest has such an
// entry.
bool ChestRewardHandler::RewardsCanDrop::IsCanDrop(const EnumValue& typeEnum) const {
    for (const auto& [key, range] : rewards)
        if (key == typeEnum) return range.max > 0;
    return false;
}

framework::NumberRange<int> ChestRewardHandler::RewardsCanDrop::GetQuantityRangeDropCards() const {
    framework::NumberRange<int> sum(0, 0);
    for (const auto& [key, range] : rewards)
        if (key.Is<data::Cards>()) {
            sum.min += range.min;
            sum.max += range.max;
        }
    return sum;
}

std::vector<ChestRewardHandler::Reward> ChestRewardHandler::GetRewardsByPercentDrops(
    const data::ChestsConfig::Data& chest, int playerLevel) {
    std::vector<Reward> rewards;
    for (const auto& entry : chest.rewards) {
        const auto& reward = entry.value;
        const double roll = Random().NextDouble() * 100.0;
        if (!Drops(reward.percentDrop, roll)) continue;
        // Settled before the card is picked, so a range with min above max throws even when no
        // card would have fitted the entry.
        const int quantity = RollQuantity(Random(), reward.quantityRange);
        const EnumValue type = entry.Current();
        if (type.Is<data::GameResources>()) {
            rewards.push_back({type, quantity});
        } else if (type.Is<data::CardsTypes>()) {
            if (auto card = PickCard(chest, playerLevel, type.As<data::CardsTypes>(), reward.rarity))
                rewards.push_back({*card, quantity});
        } else {
            throw std::logic_error("Not implemented chest reward: " + type.ToString());
        }
    }
    return rewards;
}

ChestRewardHandler::RewardsCanDrop ChestRewardHandler::GetRewardsCanDrops(
    const data::ChestsConfig::Data& chest) {
    RewardsCanDrop preview;
    for (const auto& entry : chest.rewards) {
        const EnumValue type = entry.Current();
        // Card entries of different kinds share one key: a Random entry of 1..2 and a
        // RandomByRarity entry of 3..3 add up to one line of 4..5.
        const EnumValue key = type.Is<data::CardsTypes>() || data::CardsTypesHelper::Containts(type.type)
                                  ? EnumValue::Of(data::CardsTypes::Random)
                                  : type;
        auto at = std::find_if(preview.rewards.begin(), preview.rewards.end(),
                               [&key](const auto& pair) { return pair.first == key; });
        if (at == preview.rewards.end())
            at = preview.rewards.insert(preview.rewards.end(), {key, framework::NumberRange<int>(0, 0)});
        at->second.min += entry.value.quantityRange.min;
        at->second.max += entry.value.quantityRange.max;
    }
    return preview;
}

// Works in two passes because the scale factor is known only once all weights have been summed.
// With weights 60, 30 and 10 and no card of the third rarity, total is 100 and keptTotal 90, so
// the result is about 66.7, 33.3 and 0.
framework::InspectorDictionary<data::Rarity, float> ChestRewardHandler::ModifyByAccesibleCards(
    const framework::IReadOnlyInspectorDictionary<data::Rarity, float>& dict,
    const std::vector<const data::IBaseCardData*>& cards) {
    if (cards.empty()) throw std::invalid_argument("Cards count == 0");
    float total = 0;
    float keptTotal = 0;
    std::vector<std::pair<data::Rarity, float>> kept;
    for (data::Rarity rarity : dict.Keys()) {
        const float weight = dict.Item(rarity);
        total += weight;
        const bool present =
            std::any_of(cards.begin(), cards.end(),
                        [rarity](const data::IBaseCardData* card) { return card->Rarity() == rarity; });
        const float keptWeight = present ? weight : 0.f;
        keptTotal += keptWeight;
        kept.emplace_back(rarity, keptWeight);
    }
    framework::InspectorDictionary<data::Rarity, float> result;
    // With a keptTotal of 0 the scale factor would divide by zero, so the weights are then written
    // as 0.
    for (const auto& [rarity, weight] : kept)
        result.AddEntry(rarity, keptTotal == 0 ? 0.f : weight * (total / keptTotal));
    return result;
}

// Adds the chances up without combining them as probabilities: two RandomByRarity entries of one
// rarity at 20 and 30 give 50, and a sum may pass 100. Random entries add nothing, as they name no
// single rarity to count under, and a RandomByPercentsDropsRarity entry throws.
framework::InspectorDictionary<data::Rarity, float> ChestRewardHandler::CalcPercentRarityCanDrop(
    const data::ChestsConfig::Data& chest) {
    framework::InspectorDictionary<data::Rarity, float> percents;
    for (const auto& entry : chest.rewards) {
        const EnumValue type = entry.Current();
        if (!type.Is<data::CardsTypes>()) continue;
        switch (type.As<data::CardsTypes>()) {
            case data::CardsTypes::Random:
                break;
            case data::CardsTypes::RandomByRarity: {
                const data::Rarity rarity = entry.value.rarity;
                if (!percents.ContainsKey(rarity)) percents.AddEntry(rarity, 0.f);
                percents.MutableItem(rarity) += entry.value.percentDrop;
                break;
            }
            default:
                throw std::logic_error("Not implemented card kind: " + type.ToString());
        }
    }
    return percents;
}

void ChestRewardHandler::SetRandom(std::shared_ptr<IRandom> random) { _random = std::move(random); }

ChestRewardHandler::IRandom& ChestRewardHandler::Random() {
    // Made at the first draw and then kept, so later rolls continue the same sequence until
    // SetRandom replaces it.
    if (!_random) _random = std::make_shared<UnseededRandom>();
    return *_random;
}

}  // namespace economy
