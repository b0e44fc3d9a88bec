/*
 * Finds an icon by testing the value's runtime enum type and reading the config that belongs to
 * that type. Values of single cards come last and go through the card kinds registry, which
 * supplies the config for whichever kind the type belongs to.
 */
#include "progress/models/ProxyData.h"

#include "data/cards/CardsTypesHelper.h"
#include "data/cards/HeroesCardsConfig.h"
#include "data/configs/GameResourcesConfig.h"
#include "data/configs/LanguagesConfig.h"
#include "data/configs/SeasonsConfig.h"
#include "data/economy/ChestsConfig.h"
#include "data/enums/CardsTypes.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/SeasonPoints.h"
#include "framework/localization/Languages.h"

namespace progress {

std::optional<std::string> ProxyData::GetSprite(const framework::EnumValue& value) {
    if (value.Is<data::GameResources>())
        return data::GameResourcesConfig::Instance().Get(value.As<data::GameResources>()).ico;
    if (value.Is<data::Chests>()) return data::ChestsConfig::Instance().Get(value.As<data::Chests>()).ico;
    if (value.Is<data::CardsTypes>()) return data::HeroesCardsConfig::Instance().Get(value.As<data::CardsTypes>());
    // The value itself is not looked at here: one token icon stands for every value of this type.
    if (value.Is<data::SeasonPoints>()) return data::SeasonsConfig::Instance().tokenIco;
    if (value.Is<framework::Languages>())
        return data::LanguagesConfig::Instance().Datas().Item(value.As<framework::Languages>()).flagIco;
    // The null test comes first so that an empty value skips the registry and ends as nullopt.
    if (value.type && data::CardsTypesHelper::Containts(value.type))
        return data::CardsTypesHelper::Get(value.type).cardsConfig().Get(value).Ico();
    return std::nullopt;
}

}  // namespace progress
