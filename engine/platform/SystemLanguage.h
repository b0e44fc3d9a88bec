#pragma once
// The languages the device can report, for choosing the game's text language at first start.
#include "engine/core/Enum.h"

namespace engine {

enum class SystemLanguage {
    Unknown = 0,  // the locale is unset, "C"/"POSIX", or a language not listed here
    English,
    Ukrainian,
    Polish,
    German,
    Hindi,
    Russian,
    French,
    Spanish,
    Italian,
    Portuguese,
    Turkish,
    Chinese,
    Japanese,
    Korean,
    Belarusian,
    Bulgarian,
};
ENGINE_ENUM(SystemLanguage, "SystemLanguage", Unknown, English, Ukrainian, Polish, German, Hindi, Russian,
            French, Spanish, Italian, Portuguese, Turkish, Chinese, Japanese, Korean, Belarusian, Bulgarian)

}  // namespace engine
