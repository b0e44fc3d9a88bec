/*
 * Holds the run-time tables behind registered enums: each type sorts its entries once, at
 * construction, and lookups scan that list in order. Registration files a pointer to the type
 * under both its full name and its type_index, so stored text and C++ types lead to the same
 * descriptor. The tables don't own the types, so a registered EnumType must outlive every lookup.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace engine {

EnumType::EnumType(std::string fullName, std::string shortName, std::type_index type, std::vector<EnumEntry> entries)
    : _fullName(std::move(fullName)), _shortName(std::move(shortName)), _type(type), _entries(std::move(entries)) {
    // The stable sort keeps members that share a value in declared order, so NameOf reports the
    // first declared one. Values -1, 2, 0 end up as 0, 2, -1.
    std::stable_sort(_entries.begin(), _entries.end(), [](const EnumEntry& a, const EnumEntry& b) {
        return static_cast<std::uint32_t>(a.value) < static_cast<std::uint32_t>(b.value);
    });
}

std::vector<int> EnumType::Values() const {
    std::vector<int> out;
    out.reserve(_entries.size());
    for (auto& e : _entries) out.push_back(e.value);
    return out;
}

bool EnumType::IsDefined(int value) const { return NameOf(value) != nullptr; }

const std::string* EnumType::NameOf(int value) const {
    for (auto& e : _entries)
        if (e.value == value) return &e.name;
    return nullptr;
}

std::optional<int> EnumType::Parse(std::string_view text) const {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    for (auto& e : _entries)
        if (e.name == text) return e.value;
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must use up the whole text: "12" gives 12, while "12x", "+5" or a number too
    // large for int gives no value.
    if (ec == std::errc() && p == text.data() + text.size()) return v;
    return std::nullopt;
}

namespace {
struct Tables {
    std::map<std::string, const EnumType*, std::less<>> byName;
    std::map<std::type_index, const EnumType*> byType;
};
Tables& Registry() {
    // Built on first use, because registrations run while inline variables are initialized, before
    // any fixed order can be relied on.
    static Tables t;
    return t;
}
}  // namespace

bool EnumRegistry::Register(const EnumType* type) {
    auto& r = Registry();
    r.byName[type->FullName()] = type;
    r.byType.insert_or_assign(type->Type(), type);
    return true;
}

const EnumType* EnumRegistry::Find(std::string_view fullName) {
    auto& m = Registry().byName;
    auto it = m.find(fullName);
    return it == m.end() ? nullptr : it->second;
}

const EnumType* EnumRegistry::Find(std::type_index type) {
    auto& m = Registry().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : it->second;
}

std::vector<const EnumType*> EnumRegistry::All() {
    std::vector<const EnumType*> out;
    for (auto& [n, t] : Registry().byName) out.push_back(t);
    return out;
}

std::string detail::ShortEnumName(std::string_view declared) {
    auto p = declared.rfind("::");
    return std::string(p == std::string_view::npos ? declared : declared.substr(p + 2));
}

}  // namespace engine
