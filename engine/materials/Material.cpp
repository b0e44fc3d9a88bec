/*
 * Keeps the table that numbers shader property names and reads a material's typed values by those
 * numbers. All materials share the one table, so an id means the same property in each of them.
 * The accessors by name go through PropertyToID, so even asking for an unknown name registers it.
 */
#include "engine/materials/Material.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {
// Both members must grow together: the name with id n sits at names[n - 1].
struct Ids {
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};
// Built on the first call, so it is ready even for static initialisers elsewhere.
Ids& Table() {
    static Ids t;
    return t;
}
template <class T>
T Read(const std::map<int, Material::Value>& values, int id, T fallback) {
    // An exact type match wins; otherwise only int and float convert into each other, with 2.7
    // read as int giving 2. Other mismatches give the fallback.
    auto it = values.find(id);
    if (it == values.end()) return fallback;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    if constexpr (std::is_same_v<T, float>) {
        if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    }
    if constexpr (std::is_same_v<T, int>) {
        if (auto* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
    }
    return fallback;
}
}  // namespace

Material::Material(std::string shader, std::string name) : _shader(std::move(shader)), _name(std::move(name)) {}

int Material::PropertyToID(std::string_view name) {
    auto& t = Table();
    auto key = std::string(name);
    if (auto it = t.byName.find(key); it != t.byName.end()) return it->second;
    const int id = static_cast<int>(t.names.size()) + 1;
    t.byName.emplace(key, id);
    t.names.push_back(key);
    return id;
}

const std::string& Material::PropertyName(int id) {
    auto& t = Table();
    if (id < 1 || id > static_cast<int>(t.names.size())) throw std::out_of_range("Unknown shader property id");
    return t.names[static_cast<std::size_t>(id - 1)];
}

int Material::GetInt(int id) const { return Read<int>(_values, id, 0); }
float Material::GetFloat(int id) const { return Read<float>(_values, id, 0.f); }
Color Material::GetColor(int id) const { return Read<Color>(_values, id, Color(0, 0, 0, 0)); }
Vector4 Material::GetVector(int id) const { return Read<Vector4>(_values, id, Vector4{}); }
std::string Material::GetTexture(int id) const { return Read<std::string>(_values, id, std::string{}); }

}  // namespace engine
