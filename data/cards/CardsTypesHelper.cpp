/*
 * Keeps one fixed table from the enum type of a card value to the data of its kind, and answers
 * look-ups by walking it and comparing enum type addresses. Catalogues are reached through stored
 * functions, so building the table or a card sequence calls none of them; that happens when a
 * sequence is walked or a reward card is asked for. Reward cards also need the set-up function
 * held here, which must be plugged in before the card object arrives.
 */
#include "data/cards/CardsTypesHelper.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "data/GameConstants.h"
#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "engine/core/Log.h"

namespace data {

namespace {
using Cards_ = framework::Sequence<const IBaseCardData*>;

// A sequence that asks make for its source each time it is walked, so that each walk reads the catalogues
// anew.
Cards_ Deferred(std::function<Cards_()> make) {
    // The iterator sits in a shared_ptr, so copies of the Next function share one position.
    return Cards_([make] {
        auto it = std::make_shared<Cards_::iterator>(make().begin());
        return Cards_::Next([it]() -> std::optional<const IBaseCardData*> {
            if (*it == std::default_sentinel) return std::nullopt;
            const IBaseCardData* value = **it;
            ++*it;
            return value;
        });
    });
}
}  // namespace

const std::vector<CardsTypesHelper::Entry>& CardsTypesHelper::keyValuePairs() {
    // Built once, on the first call, and not changed after, so the addresses of its entries stay
    // valid; the card sequences below hold such pointers.
    static const std::vector<Entry> registry{
        {&engine::EnumInfo<Cards>(),
         Data([]() -> const ICardsConfig& { return HeroesCardsConfig::Instance(); },
              GameConstants::BattleDeckHeroesCardsCapacity, "HeroCardModel")},
        {&engine::EnumInfo<SpellsCards>(),
         Data([]() -> const ICardsConfig& { return SpellCardsConfig::Instance(); },
              GameConstants::BattleDeckSpellsCardsCapacity, "SpellCardModel")},
    };
    return registry;
}

const CardsTypesHelper::Data& CardsTypesHelper::Get(const engine::EnumType* type) {
    for (const auto& [key, data] : keyValuePairs())
        if (key == type) return data;
    // A null type matches no entry and gives an empty name in the message.
    throw std::out_of_range("The given key '" + (type ? type->FullName() : std::string()) +
                            "' was not present in the dictionary.");
}

std::vector<const engine::EnumType*> CardsTypesHelper::AllTypes() {
    std::vector<const engine::EnumType*> out;
    for (const auto& entry : keyValuePairs()) out.push_back(entry.first);
    return out;
}

bool CardsTypesHelper::Containts(const engine::EnumType* type) {
    for (const auto& entry : keyValuePairs())
        if (entry.first == type) return true;
    return false;
}

framework::Sequence<const IBaseCardData*> CardsTypesHelper::GetAllCards() {
    Cards_ all;
    for (const auto& entry : keyValuePairs()) {
        const Data* data = &entry.second;
        // Only the entry's pointer is captured here; cardsConfig() runs when this part is walked.
        all = all.Concat(Deferred([data] { return data->cardsConfig().AllCards(); }));
    }
    return all;
}

framework::Sequence<const IBaseCardData*> CardsTypesHelper::GetAllCardsByPlayerLevel(int playerLevel) {
    Cards_ all;
    for (const auto& entry : keyValuePairs()) {
        const Data* data = &entry.second;
        all = all.Concat(
            Deferred([data, playerLevel] { return data->cardsConfig().GetCardsByPlayerLevel(playerLevel); }));
    }
    return all;
}

void CardsTypesHelper::CreateRewardCard(const framework::EnumValue& enumType,
                                        std::function<void(ICard*)> onCreated) {
    const ICardsConfig& config = Get(enumType.type).cardsConfig();
    // The enum value is captured by copy, because the callback may run after the caller's
    // reference is gone.
    config.CreateRewardCard([enumType, onCreated = std::move(onCreated)](ICard* card) {
        // onCreated is not called in this case, so a caller waiting for it gets no sign of the
        // failure.
        if (!card) return;  // the template could not be made (logged by the maker)
        // The set-up is looked up when the card arrives, so one plugged in after the request is
        // still used. Without one, onCreated still gets the card, but not set up.
        if (const auto& setUp = SetUp())
            setUp(*card, enumType);
        else
            engine::Log::Error("CardsTypesHelper: no reward card set-up is plugged in");
        if (onCreated) onCreated(card);
    });
}

void CardsTypesHelper::SetRewardCardSetUp(RewardCardSetUp setUp) { SetUp() = std::move(setUp); }

// The local static comes into being on first use, so a set-up can be plugged in even while other
// sources are still initialising their statics.
CardsTypesHelper::RewardCardSetUp& CardsTypesHelper::SetUp() {
    static RewardCardSetUp setUp;
    return setUp;
}

}  // namespace data
