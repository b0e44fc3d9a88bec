#pragma once
// A designer map keyed by enum values of several enum types at once (a chance per value, a reward per
// card): one stored entry per value of every allowed type, each key a stored enum value. Lookups resolve
// the stored type names one by one from the front; a key of another type never matches.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/containers/InspectorPairs.h"
#include "framework/containers/SerializedEnum.h"

namespace framework {

namespace detail {
struct ResolvedEnumMatch {
    static bool Matches(const SerializedEnum& stored, const EnumValue& key) { return stored.GetEnum() == key; }
    static EnumValue ToKey(const SerializedEnum& stored) { return stored.GetEnum(); }
};
}  // namespace detail

template <class TValue>
class InspectorMapMultyEnums : public InspectorPairs<SerializedEnum, EnumValue, TValue, detail::ResolvedEnumMatch> {
public:
    InspectorMapMultyEnums() = default;
    explicit InspectorMapMultyEnums(EnumTypes typesEnums) : _typesEnums(std::move(typesEnums)) {}

    void SetEnumTypes(EnumTypes typesEnums) { _typesEnums = std::move(typesEnums); }

    // Completion only: every value of every allowed type gets an entry (appended with the default value);
    // nothing is removed.
    void OnBeforeSerialize() {
        for (const auto& v : MissingValues()) this->AddEntry(SerializedEnum::Generate(v), TValue{});
    }
    void OnAfterDeserialize() {}

    void ContentProblems(const std::string& path, std::vector<std::string>& problems) const {
        bool resolvable = true;
        for (const auto& p : this->_keyValuePairs)
            if (!p.Key().IsResolvable()) {
                problems.push_back(path + ": Undefined type: " + p.Key().serializedType.strType);
                resolvable = false;
            }
        if (!_typesEnums || !resolvable) return;
        for (const auto& v : MissingValues()) problems.push_back(path + ": missing key " + v.ToString());
    }

private:
    // The values of the allowed types, in type order and value order, that no entry names; an entry whose
    // type name names no enum is the argument error of GetEnum.
    std::vector<EnumValue> MissingValues() const {
        if (!_typesEnums) throw std::logic_error("InspectorMapMultyEnums: the allowed enum types were never given");
        std::vector<EnumValue> missing;
        for (const auto* type : *_typesEnums)
            for (int value : type->Values()) {
                const EnumValue v{type, value};
                const bool present = std::any_of(this->_keyValuePairs.begin(), this->_keyValuePairs.end(), [&](auto& p) {
                    return p.Key().GetEnum() == v;
                });
                if (!present) missing.push_back(v);
            }
        return missing;
    }

    std::optional<EnumTypes> _typesEnums;  // not stored
};

}  // namespace framework
