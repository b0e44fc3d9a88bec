#pragma once
// The hero cards of the catalogue; saved records and designer data name them by member name.
#include "engine/core/Enum.h"

namespace data {

enum class Cards {
    Aldero = 0,
    Dionl = 1,
    SpiritGrave = 2,
    Grodah = 3,
    Vatuoka = 4,
    Omurus = 5,
    Grotaon = 6,
    Avesy = 7,
    Auloka = 8,
    Sihetius = 9,
    Vulunis = 10,
    Letusio = 11,
    Regutis = 12,
    Tiada = 13,
    Daheim = 14,
};
ENGINE_ENUM(Cards, "Cards", Aldero, Dionl, SpiritGrave, Grodah, Vatuoka, Omurus, Grotaon, Avesy, Auloka,
            Sihetius, Vulunis, Letusio, Regutis, Tiada, Daheim)

}  // namespace data
