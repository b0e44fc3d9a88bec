/*
 * Names the effects that callers pass to PlayOneShotSFX. SoundManagerTemplate walks the registered
 * list to load the clips, so the enum and that list have to change together.
 */
#pragma once
// The game's sound effects; each has a clip in Sounds/SFXs/<name>.
#include "engine/core/Enum.h"

namespace framework {

enum class SFXs {
    StartBattle = 0,
    ClickButton = 1,
    Open = 10,
    Open_2 = 11,
    StartUnlockingBox = 15,
    Blacksmith = 20,
    Coins = 30,
    CardPlace = 40,
    CardSelect = 45,
    EndTurn = 50,
    Locked = 60,
    FortuneWheelTick = 70,
    SpellAttack = 1000,
    SpellPositiveEffect_1 = 1001,
    SpellPositiveEffect_2 = 1002,
    SpellPositiveEffect_3 = 1003,
    SpellPositiveEffect_4 = 1004,
    SpellPositiveEffect_5 = 1005,
    SpellFire = 1010,
    SpellIce = 1020,
    HealtSteal = 1030,
    Silence = 1040,
};
// A value left out here gets no clip entry. The name is also the file name: Open_2 loads
// Sounds/SFXs/Open_2, so a renamed value needs its clip renamed too.
ENGINE_ENUM(SFXs, "SFXs", StartBattle, ClickButton, Open, Open_2, StartUnlockingBox, Blacksmith, Coins, CardPlace,
            CardSelect, EndTurn, Locked, FortuneWheelTick, SpellAttack, SpellPositiveEffect_1, SpellPositiveEffect_2,
            SpellPositiveEffect_3, SpellPositiveEffect_4, SpellPositiveEffect_5, SpellFire, SpellIce, HealtSteal,
            Silence)

}  // namespace framework
