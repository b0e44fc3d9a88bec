#pragma once
// Records: stored and designer data classes list their fields once, in declared order, with their names.
// The XML save writer/reader and the JSON data-set reader both walk this one list.
//
//   struct ChestData {
//       Chests type = Chests::Silver;
//       int hours = 0;
//       ENGINE_FIELDS(type, hours)
//   };
//   struct Derived : Base { int extra = 0; ENGINE_FIELDS_WITH_BASE(Base, extra) };
//
// A visitor is called as v("name", field) for each field, on const and non-const records alike.
// Polymorphic designer fields record their concrete kind by name (KindFactory).
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Macros.h"

namespace engine {

template <class T>
concept Record = requires(T& t) { t.VisitFields([](const char*, auto&) {}); };

namespace detail {
std::string ShortTypeName(const std::type_info& type);
}

// The short name of a class: no namespaces and no enclosing classes ("GameFuncs", "Data").
template <class T>
const std::string& ShortTypeName() {
    static const std::string name = detail::ShortTypeName(typeid(T));
    return name;
}
inline std::string ShortTypeName(const std::type_info& type) { return detail::ShortTypeName(type); }

// Makes objects of a polymorphic base by their kind name.
template <class Base>
class KindFactory {
public:
    using Maker = std::function<std::unique_ptr<Base>()>;
    static bool Register(const std::string& kind, Maker maker) {
        Makers()[kind] = std::move(maker);
        return true;
    }
    static bool Has(std::string_view kind) { return Makers().find(kind) != Makers().end(); }
    static std::unique_ptr<Base> Create(std::string_view kind) {
        auto it = Makers().find(kind);
        if (it == Makers().end()) throw std::invalid_argument("Undefined kind: " + std::string(kind));
        return it->second();
    }
    static std::vector<std::string> Kinds() {
        std::vector<std::string> out;
        for (auto& [k, m] : Makers()) out.push_back(k);
        return out;
    }

private:
    static std::map<std::string, Maker, std::less<>>& Makers() {
        static std::map<std::string, Maker, std::less<>> m;
        return m;
    }
};

}  // namespace engine

#define ENGINE_FIELD_VISIT_(unused, field) visitor(#field, field);

#define ENGINE_FIELDS(...)                                      \
    template <class V>                                          \
    void VisitFields(V&& visitor) {                             \
        ENGINE_FOR_EACH(ENGINE_FIELD_VISIT_, _, __VA_ARGS__)    \
    }                                                           \
    template <class V>                                          \
    void VisitFields(V&& visitor) const {                       \
        ENGINE_FOR_EACH(ENGINE_FIELD_VISIT_, _, __VA_ARGS__)    \
    }

#define ENGINE_FIELDS_WITH_BASE(Base, ...)                      \
    template <class V>                                          \
    void VisitFields(V&& visitor) {                             \
        Base::VisitFields(visitor);                             \
        ENGINE_FOR_EACH(ENGINE_FIELD_VISIT_, _, __VA_ARGS__)    \
    }                                                           \
    template <class V>                                          \
    void VisitFields(V&& visitor) const {                       \
        Base::VisitFields(visitor);                             \
        ENGINE_FOR_EACH(ENGINE_FIELD_VISIT_, _, __VA_ARGS__)    \
    }

// Registers Derived under its class name as a kind of Base (at namespace scope, once per kind).
#define ENGINE_REGISTER_KIND(Base, Derived)                  \
    inline const bool engineKindRegistered_##Derived =       \
        ::engine::KindFactory<Base>::Register(#Derived, [] { return std::make_unique<Derived>(); });
