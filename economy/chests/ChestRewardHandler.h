#pragma once
// The chest roll: turns a chest kind's reward list into the rewards of one opening (each entry's chance, its
// quantity, the card that a card entry draws), and gives the preview of what a chest can hold. The drop
// chances and the quantities come from the roll's own generator, the card picks from the global random.
#include <memory>
#include <utility>
#include <vector>

#include "data/cards/IBaseCardData.h"
#include "data/economy/ChestsConfig.h"
#include "data/enums/Rarity.h"
#include "framework/containers/EnumValue.h"
#include "framework/containers/IReadOnlyInspectorDictionary.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/utils/NumberRange.h"

namespace economy {

class ChestRewardHandler {
public:
    ChestRewardHandler() = delete;

    // One rolled reward: a resource, or the very card won (a Cards or SpellsCards value), and how many.
    struct Reward {
        framework::EnumValue typeEnum;
        int quantity = 0;
        bool operator==(const Reward&) const = default;
    };

    // What a chest can hold: per reward kind the summed quantity range of its entries, in the order in which
    // each kind first appears. Every card entry counts under CardsTypes::Random.
    struct RewardsCanDrop {
        std::vector<std::pair<framework::EnumValue, framework::NumberRange<int>>> rewards;

        // The kind is listed and its summed maximum is above 0.
        bool IsCanDrop(const framework::EnumValue& typeEnum) const;
        // The summed range of the hero card kinds listed (card entries count under CardsTypes::Random, so
        // this is 0..0).
        framework::NumberRange<int> GetQuantityRangeDropCards() const;
    };

    // The roll's own generator.
    class IRandom {
    public:
        virtual ~IRandom() = default;
        // Uniform in [0, 1).
        virtual double NextDouble() = 0;
        // Uniform in [minInclusive, maxExclusive).
        virtual int Next(int minInclusive, int maxExclusive) = 0;
    };

    // The rewards of one opening, in the order of the chest's list. Each entry drops when 100 x a draw in
    // [0, 1) is below its percentDrop (100 always drops, 0 never); its quantity is drawn from min to max,
    // both included. A card entry draws its card from the catalogue (at most the player's level when the
    // chest says so): any card, a card of the entry's rarity, or a card of a rarity drawn by the chest's
    // weights; when no card fits, the entry gives nothing. A range whose min is above its max, or a card kind
    // outside CardsTypes, fails the whole roll.
    static std::vector<Reward> GetRewardsByPercentDrops(const data::ChestsConfig::Data& chest,
                                                        int playerLevel);
    // The preview: every entry counts, whatever its chance.
    static RewardsCanDrop GetRewardsCanDrops(const data::ChestsConfig::Data& chest);
    // The weights with the rarities that no card of the list has set to 0, the present ones scaled up to
    // share the total of all weights in their former proportions (all 0 when none is present). Throws
    // "Cards count == 0" on an empty list.
    static framework::InspectorDictionary<data::Rarity, float> ModifyByAccesibleCards(
        const framework::IReadOnlyInspectorDictionary<data::Rarity, float>& dict,
        const std::vector<const data::IBaseCardData*>& cards);
    // The summed drop chance per rarity of the chest's entries of a card of one rarity.
    static framework::InspectorDictionary<data::Rarity, float> CalcPercentRarityCanDrop(
        const data::ChestsConfig::Data& chest);

    // Replaces the roll's generator (tests); an empty pointer puts an unseeded one back.
    static void SetRandom(std::shared_ptr<IRandom> random);

private:
    static IRandom& Random();

    static inline std::shared_ptr<IRandom> _random;
};

}  // namespace economy
