#pragma once
// A designer map keyed by one enum type, stored as a list of key-value entries (the designer data has no
// dictionaries) and searched linearly. Before it is stored it completes itself so that it holds exactly one
// entry per value of the enum; read from stored data it stays exactly as stored. ContentProblems reports
// what the completion would change, so a data-set test can insist that stored data is complete.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "framework/containers/InspectorPairs.h"

namespace framework {

namespace detail {
template <class TEnum>
struct SameEnumValue {
    static bool Matches(const TEnum& stored, const TEnum& key) { return stored == key; }
    static TEnum ToKey(const TEnum& stored) { return stored; }
};
}  // namespace detail

template <engine::RegisteredEnum TEnum, class TValue>
class InspectorMap : public InspectorPairs<TEnum, TEnum, TValue, detail::SameEnumValue<TEnum>> {
    using Base = InspectorPairs<TEnum, TEnum, TValue, detail::SameEnumValue<TEnum>>;

public:
    // Completion, then cleaning: missing values are appended in value order with default values; entries
    // of undefined integers and repeats of an integer met before are removed; the rest keep place and value.
    void OnBeforeSerialize() {
        NormalizeList(this->_keyValuePairs, nullptr);
        ++this->_version;
    }
    void OnAfterDeserialize() {}

    // What OnBeforeSerialize would change, one line per problem, each starting with path.
    void ContentProblems(const std::string& path, std::vector<std::string>& problems) const {
        auto copy = this->_keyValuePairs;
        std::vector<std::string> found;
        NormalizeList(copy, &found);
        for (auto& f : found) problems.push_back(path + ": " + f);
    }


private:
    using Pair = typename Base::Pair;
    static void NormalizeList(std::vector<Pair>& list, std::vector<std::string>* report) {
        const std::string name = engine::Enum<TEnum>::FullName();
        for (TEnum v : engine::Enum<TEnum>::Values()) {
            const bool present = std::any_of(list.begin(), list.end(), [v](const Pair& p) { return p.Key() == v; });
            if (present) continue;
            list.emplace_back(v, TValue{});
            if (report) report->push_back("missing key " + name + "." + engine::Enum<TEnum>::Name(v));
        }
        std::vector<int> met;
        for (std::size_t i = 0; i < list.size();) {
            const int key = static_cast<int>(list[i].Key());
            const bool defined = engine::Enum<TEnum>::IsDefined(key);
            const bool repeated = std::find(met.begin(), met.end(), key) != met.end();
            if (defined && !repeated) {
                met.push_back(key);
                ++i;
                continue;
            }
            if (report)
                report->push_back((defined ? "repeated key " : "undefined key ") + name + "." + std::to_string(key));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
};

}  // namespace framework
