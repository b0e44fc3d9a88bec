/*
 * Declares small enums and registers each under its own name without the namespace. The
 * enumerators are listed again by hand in ENGINE_ENUM, so a change to an enum has to be made in
 * both places.
 */
#pragma once
// Enums of the framework tests, registered as stored data would name them.
#include "engine/core/Enum.h"

namespace fwtest {

enum class Teams { Undefined = 0, Team_1 = 1, Team_2 = 2 };
ENGINE_ENUM(Teams, "Teams", Undefined, Team_1, Team_2)

enum class Three { A = 0, B = 1, C = 2 };
ENGINE_ENUM(Three, "Three", A, B, C)

enum class Signed { Minus = -1, Zero = 0, Ten = 10 };
// Values differ from positions here: Ten is third in the list but has the value 10.
ENGINE_ENUM(Signed, "Signed", Minus, Zero, Ten)

enum class Listed { Minus = -1, Zero = 0, One = 1, Two = 2 };
// Starts at -1 without gaps, so each value is its position less one.
ENGINE_ENUM(Listed, "Listed", Minus, Zero, One, Two)

enum class GameResources { Energy = 0, Coins = 1, Gems = 2 };
ENGINE_ENUM(GameResources, "GameResources", Energy, Coins, Gems)

enum class Chests { Silver = 0, Golden = 1, Ruby = 2, Emerald = 3, Sapphire = 4 };
ENGINE_ENUM(Chests, "Chests", Silver, Golden, Ruby, Emerald, Sapphire)

enum class SeasonPoints { Points = 0 };
ENGINE_ENUM(SeasonPoints, "SeasonPoints", Points)

enum class Cards { Aldero = 0, Dionl = 1, Kaira = 2 };
ENGINE_ENUM(Cards, "Cards", Aldero, Dionl, Kaira)

enum class Drops { A = 0, B = 1 };
ENGINE_ENUM(Drops, "Drops", A, B)

}  // namespace fwtest
