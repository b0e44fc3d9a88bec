#pragma once
// The base of the two card catalogues (heroes, spell cards): a data set over TClass whose definitions have
// the interface TInterfaceCardData and are named by values of TEnum. The typed AllCardsTyped and Get(TEnum)
// come from each catalogue; the untyped ICardsConfig view is built on them.
#include <functional>
#include <stdexcept>
#include <string>

#include "data/cards/ICardsConfig.h"
#include "data/cards/SpellNumbersCheck.h"
#include "data/configs/AbstractConfig.h"
#include "framework/objects/AddressablesUtility.h"

namespace data {

template <class TClass, class TEnum, class TInterfaceCardData>
class AbstractCardsConfig : public AbstractConfig<TClass>, public ICardsConfig {
public:
    framework::Sequence<const IBaseCardData*> AllCards() const override {
        return AllCardsTyped().Select([](const TInterfaceCardData* d) -> const IBaseCardData* { return d; });
    }
    framework::Sequence<const IBaseCardData*> GetCardsByPlayerLevel(int playerLevel) const override {
        return AllCards().Where(
            [playerLevel](const IBaseCardData* d) { return d->MinPlayerLevelToDrop() == playerLevel; });
    }
    void CreateRewardCard(std::function<void(ICard*)> onCreated) const override {
        framework::AddressablesUtility::CreateInstanceAsync<ICard>(nullptr, _rewardCard,
                                                                   std::move(onCreated));
    }
    const IBaseCardData& Get(const framework::EnumValue& cardType) const override {
        if (!cardType.Is<TEnum>())
            throw std::invalid_argument("Undefined type: " +
                                        (cardType.type ? cardType.Name() : std::string()));
        return Get(cardType.As<TEnum>());
    }

    // The definitions in catalogue order, read from the stored fields on every walk.
    virtual framework::Sequence<const TInterfaceCardData*> AllCardsTyped() const = 0;
    virtual const TInterfaceCardData& Get(TEnum type) const = 0;

    // After the load: every spell number of every card is checked (a bad one fails the load).
    void OnAfterLoad() const {
        SpellNumbersCheck::Check(static_cast<const TClass&>(*this), AbstractConfig<TClass>::AssetPath());
    }

    // The object template (by its registered name) of the card object that shows a won card.
    const std::string& RewardCard() const { return _rewardCard; }

    ENGINE_FIELDS(_rewardCard)

protected:
    std::string _rewardCard;
};

}  // namespace data
