// The buffs' look data set as the game ships it: every kind of buff has an icon and its colouring.
#include <gtest/gtest.h>

#include "battle/buffs/BuffsConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Resources.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {
namespace {

class BuffsConfigTest : public BattleFixture {};

TEST_F(BuffsConfigTest, EveryKindHasItsEntry) {
    battle::BuffsConfig::Unload();
    const auto& config = battle::BuffsConfig::Instance();
    for (const battle::Buffs type : engine::Enum<battle::Buffs>::Values()) {
        const auto& entry = config.GetByType(type);
        EXPECT_FALSE(entry.ico.empty()) << engine::Enum<battle::Buffs>::Name(type);
        EXPECT_TRUE(engine::Resources::Exists(entry.ico))
            << entry.ico;
    }
    using E = battle::BuffsConfig::BuffData::EffectTypes;
    EXPECT_EQ(config.GetByType(battle::Buffs::Burn).effectType, E::Negative);
    EXPECT_EQ(config.GetByType(battle::Buffs::Silence).effectType, E::Negative);
    EXPECT_EQ(config.GetByType(battle::Buffs::TakeDamageResist).effectType, E::Possitive);
}

}  // namespace
}  // namespace battletest
