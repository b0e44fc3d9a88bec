#pragma once
// The real-money shop products; the saved per-product purchase counters are keyed by them. The card values
// (1000 to 1014) are not in the order of Cards: an offer is tied to its value only by its own field.
#include "engine/core/Enum.h"

namespace data {

enum class Purchases {
    CrystalsTier_1 = 1,
    CrystalsTier_2 = 2,
    CrystalsTier_3 = 3,
    CrystalsTier_4 = 4,
    CrystalsTier_5 = 5,
    CrystalsTier_6 = 6,
    SameCards = 100,
    VIP = 200,
    VIP_discount = 201,
    Starter_pack = 300,
    Starter_pack_discount = 301,
    Mega_pack = 310,
    Mega_pack_discount = 311,
    Cards_pack = 400,
    Cards_pack_discount = 401,
    Resources_pack = 500,
    CardsAldero = 1000,
    CardsDionl = 1001,
    CardsGrodah = 1002,
    CardsVatuoka = 1003,
    CardsOmurus = 1004,
    CardsGrotaon = 1005,
    CardsAvesy = 1006,
    CardsAuloka = 1007,
    CardsSihetius = 1008,
    CardsVulunis = 1009,
    CardsLetusio = 1010,
    CardsRegutis = 1011,
    CardsSpiritGrave = 1012,
    CardsTiada = 1013,
    CardsDaheim = 1014,
};
ENGINE_ENUM(Purchases, "Purchases", CrystalsTier_1, CrystalsTier_2, CrystalsTier_3, CrystalsTier_4,
            CrystalsTier_5, CrystalsTier_6, SameCards, VIP, VIP_discount, Starter_pack, Starter_pack_discount,
            Mega_pack, Mega_pack_discount, Cards_pack, Cards_pack_discount, Resources_pack, CardsAldero,
            CardsDionl, CardsGrodah, CardsVatuoka, CardsOmurus, CardsGrotaon, CardsAvesy, CardsAuloka,
            CardsSihetius, CardsVulunis, CardsLetusio, CardsRegutis, CardsSpiritGrave, CardsTiada,
            CardsDaheim)

// The price variant of an offer taken without payment.
enum class Free { Free = 0 };
ENGINE_ENUM(Free, "Free", Free)

}  // namespace data
