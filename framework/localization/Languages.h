#pragma once
// The five languages of the game's texts, in the column order of the text table "Localize"
// (the key, then one text per language in this order).
#include "engine/core/Enum.h"

namespace framework {

enum class Languages {
    EN = 0,  // English
    UA = 1,  // Ukrainian
    PL = 2,  // Polish
    DE = 3,  // German
    HI = 4,  // Hindi
};
ENGINE_ENUM(Languages, "Languages", EN, UA, PL, DE, HI)

}  // namespace framework
