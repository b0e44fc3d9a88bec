#pragma once
// Upper and lower case of UTF-8 texts in the game's languages: Latin with the Polish and German letters,
// and Cyrillic with the Ukrainian ones. Devanagari has no case and stays as it is, as does anything else.
#include <string>
#include <string_view>

namespace framework {

class TextCase {
public:
    static std::string ToUpper(std::string_view utf8);
    static std::string ToLower(std::string_view utf8);
};

}  // namespace framework
