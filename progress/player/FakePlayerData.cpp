/*
 * Fills a made-up profile through the base setters, drawing the avatar and the name independently,
 * so the same pair can come up again.
 */
#include "progress/player/FakePlayerData.h"

#include "data/configs/FakeUsersConfig.h"
#include "data/configs/UsersIconsConfig.h"
#include "engine/core/Random.h"
#include "framework/utils/Randomizer.h"

namespace progress {

namespace {
constexpr float DEFAULT_ICON_PERCENT = 75;
constexpr int DEFAULT_ICON_ID = 0;

template <class T>
const T& RandomOf(const std::vector<T>& items) {
    // The checked at() makes an empty list fail with std::out_of_range instead of reading past its
    // end.
    return items.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size()))));
}
}  // namespace

FakePlayerData::FakePlayerData(int level) {
    SetIcoId(framework::Randomizer::Drop(DEFAULT_ICON_PERCENT)
              ? DEFAULT_ICON_ID
              : RandomOf(data::UsersIconsConfig::Instance().Datas()).Id());
    SetLevel(level);
    SetLogin(RandomOf(data::FakeUsersConfig::Instance().GetUsers())->Login());
}

}  // namespace progress
