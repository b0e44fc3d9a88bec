#pragma once
// The registry of the two card kinds: for the enum type of a card value (Cards, SpellsCards) its catalogue,
// its places in a battle deck and its card model class. It answers whether an enum value names a card, walks
// all cards of all kinds, lists the cards that become obtainable at a player level, and makes the card
// object that shows a won card.
//
// The card object comes from the battle, which plugs its set-up in at start-up (SetRewardCardSetUp): given
// the made object and the card value it gives the object a tier 1 card model and shows its shadow.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/cards/ICard.h"
#include "data/cards/ICardsConfig.h"
#include "engine/core/Enum.h"
#include "framework/containers/EnumValue.h"
#include "framework/utils/Sequence.h"

namespace data {

class CardsTypesHelper {
public:
    CardsTypesHelper() = delete;

    class Data {
    public:
        Data(std::function<const ICardsConfig&()> cardsConfig, int maxCardsInDeck, std::string cardModelType)
            : _cardsConfig(std::move(cardsConfig)),
              _maxCardsInDeck(maxCardsInDeck),
              _cardModelType(std::move(cardModelType)) {}

        // The kind's catalogue (its data set, loaded on first use).
        const ICardsConfig& cardsConfig() const { return _cardsConfig(); }
        int maxCardsInDeck() const { return _maxCardsInDeck; }
        // The class name of the kind's free-standing card model.
        const std::string& cardModelType() const { return _cardModelType; }

    private:
        std::function<const ICardsConfig&()> _cardsConfig;
        int _maxCardsInDeck;
        std::string _cardModelType;
    };

    using Entry = std::pair<const engine::EnumType*, Data>;
    // Makes a reward card object ready: the battle's part (see above).
    using RewardCardSetUp = std::function<void(ICard& card, const framework::EnumValue& cardType)>;

    // The registry in insertion order: Cards (hero catalogue, 4 places), then SpellsCards (spell catalogue,
    // 2).
    static const std::vector<Entry>& keyValuePairs();
    // The entry of a card enum type; another type fails with the map's missing-key error.
    static const Data& Get(const engine::EnumType* type);
    static std::vector<const engine::EnumType*> AllTypes();
    static bool Containts(const engine::EnumType* type);
    // Lazily every definition of every kind, kind by kind in registry order, each in catalogue order.
    static framework::Sequence<const IBaseCardData*> GetAllCards();
    // Lazily the definitions of every kind whose MinPlayerLevelToDrop equals the level.
    static framework::Sequence<const IBaseCardData*> GetAllCardsByPlayerLevel(int playerLevel);
    // Starts making the card object of a won card; onCreated (may be empty) gets it, set up, on a later
    // frame. A value of an enum type that is not a card kind fails at once and makes nothing.
    static void CreateRewardCard(const framework::EnumValue& enumType, std::function<void(ICard*)> onCreated);

    static void SetRewardCardSetUp(RewardCardSetUp setUp);

private:
    static RewardCardSetUp& SetUp();
};

}  // namespace data
