#include "engine/anim/AnimatorHash.h"

#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<int, std::string>& Names() {
    static std::unordered_map<int, std::string> names;
    return names;
}
}  // namespace

int AnimatorHash::StringToHash(std::string_view name) {
    // FNV-1a, 32 bits: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    const int id = static_cast<int>(h);
    Names().try_emplace(id, std::string(name));
    return id;
}

std::string AnimatorHash::NameOf(int hash) {
    if (auto it = Names().find(hash); it != Names().end()) return it->second;
    std::string unnamed = "#";  // built in two steps: g++ 12 warns falsely about "#" + to_string in Release
    unnamed += std::to_string(hash);
    return unnamed;
}

}  // namespace engine
