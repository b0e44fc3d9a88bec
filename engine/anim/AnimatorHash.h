#pragma once
// Turns animator parameter and state names into the int ids the animator works with. The same name gives
// the same id in every run; the names are remembered so that messages can name what a script asked for.
#include <string>
#include <string_view>

namespace engine {

class AnimatorHash {
public:
    static int StringToHash(std::string_view name);
    // The name an id was made from, or "#<id>" for an id no name has produced in this run.
    static std::string NameOf(int hash);
};

}  // namespace engine
