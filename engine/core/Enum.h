#pragma once
// The enum registry: every enum used in stored data registers its full name, values and names.
//
//   enum class Teams { Undefined = 0, Team_1 = 1, Team_2 = 2 };
//   ENGINE_ENUM(Teams, "Teams", Undefined, Team_1, Team_2)      // at namespace scope, beside the enum
//   ENGINE_ENUM_IN_CLASS(Kind, "Owner.Kind", A, B)              // for an enum declared inside a class
//
// Values are listed in ascending order of the value read as unsigned, so -1 comes last.
// A registered (enum type, int) pair is the "enum value of any type" that rewards and prices are made of.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Macros.h"

namespace engine {

struct EnumEntry {
    int value;
    std::string name;
};

class EnumType {
public:
    EnumType(std::string fullName, std::string shortName, std::type_index type, std::vector<EnumEntry> entries);

    const std::string& FullName() const { return _fullName; }
    const std::string& ShortName() const { return _shortName; }
    std::type_index Type() const { return _type; }
    const std::vector<EnumEntry>& Entries() const { return _entries; }
    std::vector<int> Values() const;
    bool IsDefined(int value) const;
    // The member name of a value, or nullptr when it has none.
    const std::string* NameOf(int value) const;
    // A member name, or a decimal text (of a defined value or not, as a cast would take it).
    std::optional<int> Parse(std::string_view text) const;

private:
    std::string _fullName, _shortName;
    std::type_index _type;
    std::vector<EnumEntry> _entries;
};

class EnumRegistry {
public:
    static bool Register(const EnumType* type);
    static const EnumType* Find(std::string_view fullName);
    static const EnumType* Find(std::type_index type);
    static std::vector<const EnumType*> All();
};

template <class E>
concept RegisteredEnum = std::is_enum_v<E> && requires(E* p) {
    { EngineEnumDescriptor(p) } -> std::same_as<const EnumType&>;
};

template <RegisteredEnum E>
const EnumType& EnumInfo() {
    return EngineEnumDescriptor(static_cast<E*>(nullptr));
}

template <RegisteredEnum E>
struct Enum {
    static const std::string& FullName() { return EnumInfo<E>().FullName(); }
    static std::vector<E> Values() {
        std::vector<E> out;
        for (auto& e : EnumInfo<E>().Entries()) out.push_back(static_cast<E>(e.value));
        return out;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto& e : EnumInfo<E>().Entries()) out.push_back(e.name);
        return out;
    }
    // The member name, or the decimal text of an unnamed value.
    static std::string Name(E value) {
        auto* n = EnumInfo<E>().NameOf(static_cast<int>(value));
        return n ? *n : std::to_string(static_cast<int>(value));
    }
    static bool IsDefined(int value) { return EnumInfo<E>().IsDefined(value); }
    static bool IsDefined(E value) { return IsDefined(static_cast<int>(value)); }
    static bool TryParse(std::string_view text, E& out) {
        auto v = EnumInfo<E>().Parse(text);
        if (!v) return false;
        out = static_cast<E>(*v);
        return true;
    }
    static E Parse(std::string_view text) {
        E e{};
        if (!TryParse(text, e)) throw std::invalid_argument("Undefined " + FullName() + " value: " + std::string(text));
        return e;
    }
    static int Count() { return static_cast<int>(EnumInfo<E>().Entries().size()); }
};

namespace detail {
std::string ShortEnumName(std::string_view declared);
}

}  // namespace engine

#define ENGINE_ENUM_ENTRY_(Type, member) ::engine::EnumEntry{static_cast<int>(Type::member), #member},

#define ENGINE_ENUM_BODY_(Type, FullName, ...)                                                            \
    {                                                                                                     \
        static const ::engine::EnumType t(FullName, ::engine::detail::ShortEnumName(#Type), typeid(Type), \
                                          {ENGINE_FOR_EACH(ENGINE_ENUM_ENTRY_, Type, __VA_ARGS__)});     \
        return t;                                                                                         \
    }

#define ENGINE_ENUM(Type, FullName, ...)                                                                   \
    inline const ::engine::EnumType& EngineEnumDescriptor(Type*) ENGINE_ENUM_BODY_(Type, FullName, __VA_ARGS__) \
    inline const bool engineEnumRegistered_##Type =                                                        \
        ::engine::EnumRegistry::Register(&EngineEnumDescriptor(static_cast<Type*>(nullptr)));

#define ENGINE_ENUM_IN_CLASS(Type, FullName, ...)                                                                 \
    friend const ::engine::EnumType& EngineEnumDescriptor(Type*) ENGINE_ENUM_BODY_(Type, FullName, __VA_ARGS__) \
    static inline const bool engineEnumRegistered_##Type =                                                        \
        ::engine::EnumRegistry::Register(&EngineEnumDescriptor(static_cast<Type*>(nullptr)));
